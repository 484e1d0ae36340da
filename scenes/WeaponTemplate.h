#pragma once
// Melee weapons: a handle and a head to look at, one trigger box over the whole weapon (switched on by the swing),
// and a grip point at the bottom of the handle.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class WeaponTemplate {
 public:
  struct Settings {
    std::string name;
    std::string itemId;
    float length = 0.9f;
    Platform::Color color;
    float animSpeed = 1.0f;
  };
  static void Register();
  static Platform::GameObject* Build(const Settings& settings);
};

}  // namespace Hoardmania::Scenes
