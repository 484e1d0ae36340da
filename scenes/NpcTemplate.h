#pragma once
// The rival's body ("NPC"): a rigid body of the rivals' mass (npc/NpcConstants.h) with frozen rotation whose one
// solid is the blocking sphere, a trigger capsule for houses and items, a navigation agent and the shared mover, the
// body, tree, animation and trigger components, a stand-in box model (replaced by a character model when one is
// registered) whose animator declares the rivals' contract, a name label and a stun effect over the head (hidden). On
// the layer "Npc", tagged "Npc".
#include <memory>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class NpcTemplate {
 public:
  static constexpr float kRadius = 0.4f;
  static constexpr float kHeight = 1.6f;

  static void Register();
  static Platform::GameObject* Build();
  // Parameters, states and layers every rival model's animator must have.
  static std::shared_ptr<const Platform::AnimatorController> Animator();
};

}  // namespace Hoardmania::Scenes
