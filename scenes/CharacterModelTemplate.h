#pragma once
// The player's character models, one template per character model definition (ItemDataSO of kind Fashion): a
// humanoid box model on the layer "Body" whose bones carry the HumanoidRig names (hands "Wrist_L", "Wrist_R", head
// "Head_M"), an animator on its root with the character contract (Controller), and one fashion attach point per
// fashion slot lending the body's bones. Each model has its own colours.
#include <memory>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HumanoidRig.h"

namespace Hoardmania::Scenes {

class CharacterModelTemplate {
 public:
  // The animator contract of the avatar and its models: the parameters the controller writes, layer 0 with the
  // walking state (root motion from "Forward"), "Jump" and "KnockbackFall", and the upper-body layer 1 (weight 0)
  // with "Attack" played at "AttackSpeed".
  static std::shared_ptr<const Platform::AnimatorController> Controller();
  static void RegisterAll();
  static Platform::GameObject* Build(const std::string& name, const Platform::HumanoidRig::Colours& colours);
  static constexpr float kWalkSpeed = 2.5f;  // metres per second at "Forward" 1, before the speed multiplier
};

}  // namespace Hoardmania::Scenes
