/*
 * Finds the hand and head bones by name and hangs items on them. InitModel fills lstAttach, and
 * the other calls look a slot up there through FirstAttach, so it has to run first, and again
 * after a change of model.
 */
#include "world/PlayerCharacterEquipment.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"

namespace Ombrel::Character {

using Platform::Transform;

// A bone keeps one attach component across rebuilds of the same model: a second one would hold on to an item the
// first had already let go.
void PlayerCharacterEquipment::AddAttach(Transform* bone, Attach_slot slot) {
  auto* attach = bone->gameObject()->GetComponent<AttachEquipItem>();
  if (attach == nullptr) attach = bone->gameObject()->AddComponent<AttachEquipItem>();
  attach->slot = slot;
  // A reused component may still track an item of the earlier build, so it starts empty.
  attach->targetItem.Reset();
  lstAttach.emplace_back(attach);
}

void PlayerCharacterEquipment::InitModel(bool is_player) {
  lstAttach.clear();
  const int body = Platform::LayerMask::NameToLayer("Body");
  const int noneBody = Platform::LayerMask::NameToLayer("NoneBody");
  for (Transform* t : gameObject()->GetComponentsInChildren<Transform>(false)) {
    const std::string& name = t->gameObject()->name();
    if (name.find(hand_left_name) != std::string::npos) {
      AddAttach(t, Attach_slot::Hand_L);
    } else if (name.find(hand_right_name) != std::string::npos) {
      AddAttach(t, Attach_slot::Hand_R);
    } else if (name.find(head_name) != std::string::npos) {
      AddAttach(t, Attach_slot::Head);
    } else if (is_player && body >= 0 && noneBody >= 0 && t->gameObject()->layer() == body) {
      // Reached only by transforms with no matching name, so hand and head bones keep their layer;
      // if either layer lookup gives a negative number, nothing is moved.
      t->gameObject()->SetLayer(noneBody);
    }
  }
}

AttachEquipItem* PlayerCharacterEquipment::FirstAttach(Attach_slot slot) const {
  // Handles whose component is gone are skipped, so a stale entry gives way to the next one of the
  // slot.
  for (const auto& attach : lstAttach)
    if (attach && attach->slot == slot) return attach.get();
  return nullptr;
}

void PlayerCharacterEquipment::EquipNoneItem(Transform* item, Attach_slot slot) {
  AttachEquipItem* attach = FirstAttach(slot);
  if (item == nullptr || attach == nullptr) return;
  // Unlike EquipItem, this leaves the targetItem of the attach point as it was.
  item->SetParent(attach->transform(), true);
  item->SetLocalPosition(Platform::Vector3::zero());
}

void PlayerCharacterEquipment::UnequipItem(Attach_slot slot) {
  if (AttachEquipItem* attach = FirstAttach(slot)) attach->targetItem.Reset();
}

Transform* PlayerCharacterEquipment::GetTransformAttach(Attach_slot slot) const {
  AttachEquipItem* attach = FirstAttach(slot);
  return attach != nullptr ? attach->transform() : nullptr;
}

}  // namespace Ombrel::Character
