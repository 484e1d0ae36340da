#pragma once
// Turrets and their bullets: a solid base box, a turning base (the centre distances are measured from), a tilting
// barrel with its fire point, and a bullet that flies straight. Turrets look for the "Player" and "Npc" layers;
// bullets stop at characters and the voxel world (not at the trigger volumes of houses, items and bots).
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class TurretTemplate {
 public:
  struct Settings {
    std::string name;
    std::string itemId;
    std::string bullet;
    float rangeMax = 10.0f;
    float fireRate = 1.0f;
    int numberBullet = 5;
    Platform::Color color;
  };
  struct BulletSettings {
    std::string name;
    float speed = 15.0f;
    float radius = 0.3f;
    Platform::Color color;
  };
  static void Register();
  static Platform::GameObject* Build(const Settings& settings);
  static Platform::GameObject* BuildBullet(const BulletSettings& settings);
};

}  // namespace Hoardmania::Scenes
