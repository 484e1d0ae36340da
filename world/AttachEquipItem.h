#pragma once
// One attach point of a character model, on the bone it names. With a target item it keeps that item in place every
// frame (LateUpdate, after the character moved): the item's handle sits on the bone and the item's local rotation is
// its eulerHandle. A pass that found the item already in place is not repeated while nothing it read has changed
// since: the world caches of the bone and the item, the handle's local position under the item, and eulerHandle.
// Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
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

 private:
  // What a pass that changed nothing read, for telling whether the next one would change nothing either.
  struct Settled {
    const Platform::Transform* item = nullptr;
    const Platform::Transform* handle = nullptr;
    Platform::Vector3 handleLocal;
    Platform::Vector3 euler;
    uint64_t itemStamp = 0;
    uint64_t boneStamp = 0;
  };
  bool StillSettled(Platform::Transform* item, const Platform::Transform* handle, Platform::Vector3 euler) const;
  void Settle(Platform::Transform* item, const Platform::Transform* handle, Platform::Vector3 euler);
  void TurnItem(Platform::Transform* item, Platform::Vector3 euler);

  Settled settled_;
  // The rotation eulerHandle last gave, so an item still holding it needs no new one worked out.
  Platform::Vector3 turnedFrom_;
  Platform::Quaternion turnedTo_;
  bool turned_ = false;
};

}  // namespace Ombrel::Character
