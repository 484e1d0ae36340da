#include "world/AttachEquipItem.h"

#include "platform/engine/Transform.h"
#include "world/ItemCtr.h"

namespace Ombrel::Character {

void AttachEquipItem::SetAttachItem(Item::ItemCtr* item) { targetItem = item; }

// The rotation goes first: the handle's offset from the item's origin depends on it.
void AttachEquipItem::LateUpdate() {
  Item::ItemCtr* item = targetItem.get();
  if (item == nullptr) return;
  Platform::Transform* itemTransform = item->transform();
  itemTransform->SetLocalEulerAngles(item->eulerHandle);
  Platform::Vector3 offset;
  if (Platform::Transform* handle = item->posHandle.get()) offset = handle->position() - itemTransform->position();
  itemTransform->SetPosition(transform()->position() - offset);
}

}  // namespace Ombrel::Character
