#include "world/AttachEquipItem.h"

#include "platform/engine/SameBits.h"
#include "platform/engine/Transform.h"
#include "world/ItemCtr.h"

namespace Ombrel::Character {

using Platform::SameBits;

void AttachEquipItem::SetAttachItem(Item::ItemCtr* item) { targetItem = item; }

// The rotation goes first: the handle's offset from the item's origin depends on it.
void AttachEquipItem::LateUpdate() {
  Item::ItemCtr* item = targetItem.get();
  if (item == nullptr) return;
  Platform::Transform* itemTransform = item->transform();
  const Platform::Transform* handle = item->posHandle.get();
  const Platform::Vector3 euler = item->eulerHandle;
  if (StillSettled(itemTransform, handle, euler)) return;
  const Platform::Vector3 wasAt = itemTransform->localPosition();
  const Platform::Quaternion wasTurned = itemTransform->localRotation();
  TurnItem(itemTransform, euler);
  Platform::Vector3 offset;
  if (handle != nullptr) offset = handle->position() - itemTransform->position();
  itemTransform->SetPosition(transform()->position() - offset);
  settled_ = {};
  if (SameBits(itemTransform->localPosition(), wasAt) && SameBits(itemTransform->localRotation(), wasTurned))
    Settle(itemTransform, handle, euler);
}

// An unchanged world stamp means the cache was not refilled: nothing above it, nor its own local values, changed.
// The item's stamp covers the bone too while the item hangs from it; the bone's own covers an item hung elsewhere.
bool AttachEquipItem::StillSettled(Platform::Transform* item, const Platform::Transform* handle,
                                   Platform::Vector3 euler) const {
  if (settled_.item != item || settled_.handle != handle || !SameBits(settled_.euler, euler)) return false;
  if (handle != nullptr && (handle->parent() != item || !SameBits(handle->localPosition(), settled_.handleLocal)))
    return false;
  return transform()->worldStamp() == settled_.boneStamp && item->worldStamp() == settled_.itemStamp;
}

void AttachEquipItem::Settle(Platform::Transform* item, const Platform::Transform* handle, Platform::Vector3 euler) {
  if (handle != nullptr && handle->parent() != item) return;
  settled_.item = item;
  settled_.handle = handle;
  if (handle != nullptr) settled_.handleLocal = handle->localPosition();
  settled_.euler = euler;
  settled_.boneStamp = transform()->worldStamp();
  settled_.itemStamp = item->worldStamp();
}

void AttachEquipItem::TurnItem(Platform::Transform* item, Platform::Vector3 euler) {
  if (turned_ && SameBits(turnedFrom_, euler) && SameBits(item->localRotation(), turnedTo_)) return;
  item->SetLocalEulerAngles(euler);
  turnedFrom_ = euler;
  turnedTo_ = item->localRotation();
  turned_ = true;
}

}  // namespace Ombrel::Character
