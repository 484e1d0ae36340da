#pragma once
// One attach point of a character model, on the bone it names. With a target item it keeps that item in place every
// frame (LateUpdate, after the character moved): the item's handle sits on the bone and the item's local rotation is
// its eulerHandle. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "world/Attach_slot.h"

namespace Ombrel::Item {
class ItemCtr;
}

namespace Ombrel::Character {

class AttachEquipItem : public Platform::Behaviour {
 public:
  Attach_slot slot = Attach_slot::None;
  Platform::Handle<Item::ItemCtr> targetItem;

  void SetAttachItem(Item::ItemCtr* item);

  void LateUpdate() override;
};

}  // namespace Ombrel::Character
