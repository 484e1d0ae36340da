#pragma once
// One house slot: a trigger the avatar touches (tag "Slot"), the "Container" a seated bot goes into, an outline, the
// label panel "Canvas" with its income text (hidden until a player slot seats a bot) and the merge effect
// "VfxMerge" (hidden). On the "House" layer, which bot bodies pass. The house sets the slot's order.
#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class SlotTemplate {
 public:
  static constexpr const char* kName = "Slot";
  static void Register();
  static Platform::GameObject* Build();
};

}  // namespace Hoardmania::Scenes
