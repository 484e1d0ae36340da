#pragma once
// The player's avatar "Player": tagged and on the layer "Player", with its body (a rigid body of frozen rotation), a
// solid capsule and a contact trigger on the root; the voxel animator, the third-person controller, the fashion
// companion that makes the character model, and the equipment registry. On the avatar, not the model: the shield
// effect and the stun mark (both hidden), the carry point above the head, the camera-face pose in front of the
// face and the footstep smoke. Its orbit camera "Main Camera" is a child of its own (the main camera of the scene).
// Spawn places it at a point facing a heading (degrees about +y).
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace Hoardmania::Scenes {

class PlayerAvatarTemplate {
 public:
  static constexpr const char* kName = "Player";
  struct Settings {
    float mass = 10.0f;
    float radius = 0.35f;
    float height = 1.8f;
    float triggerRadius = 0.7f;
    float moveSpeedMultiplier = 1.5f;
    float cameraDistance = 11.0f;
    float cameraPitch = 38.0f;
  };

  static void Register();
  static Platform::GameObject* Build(const Settings& settings);
  static Platform::GameObject* Spawn(Platform::Vector3 position, float heading);
};

}  // namespace Hoardmania::Scenes
