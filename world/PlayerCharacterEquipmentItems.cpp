// The tracked equip of PlayerCharacterEquipment: the held item follows its attach point.
#include "platform/engine/GameObject.h"
#include "world/PlayerCharacterEquipment.h"
#include "world/ItemCtr.h"

namespace Ombrel::Character {

void PlayerCharacterEquipment::EquipItem(Item::ItemCtr* item, Attach_slot slot) {
  AttachEquipItem* attach = FirstAttach(slot);
  if (item == nullptr || attach == nullptr) return;
  item->transform()->SetParent(attach->transform(), true);
  item->transform()->SetLocalPosition(Platform::Vector3::zero());
  attach->SetAttachItem(item);
}

}  // namespace Ombrel::Character
