#pragma once
// The pets' bodies, one template per pet item (ItemDataSO::itemTemplate of every Pet item): a rigid body with frozen
// rotation, a small solid capsule that passes characters, bots, other pets and every house gate, a navigation agent
// and the shared mover, the PetController, and a "Model" child (a box model whose animator has the float
// "Forward"). On the layer "Pet". Whoever instantiates one calls PetController::Init(owner) at once.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class PetTemplate {
 public:
  static constexpr float kRadius = 0.25f;
  static constexpr float kHeight = 0.6f;

  // Registers a template for every name in `names` (duplicates and empty names once / not at all).
  static void RegisterAll(const std::vector<std::string>& names);
  static Platform::GameObject* Build(const std::string& name);
};

}  // namespace Hoardmania::Scenes
