// The controller's equipment: equip by kind, the saved equipment at start, the held item and its attach points.
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerTuning.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "world/IGameAudio.h"
#include "world/IGameInputView.h"
#include "world/ItemCtr.h"
#include "world/MachenicCtr.h"
#include "world/TrapCtr.h"

namespace Ombrel::Character {

using Data::ItemDataSO;
using Data::ItemType;
using Item::ItemCtr;

namespace {
std::string SavedItem(ItemType type) {
  PlayerData* player = PlayerData::Get();
  return player != nullptr ? player->GetItemEquipByType(type) : "";
}
}  // namespace

// An empty saved id falls back to kDefaultWeapon. An id that is saved but not found gets no such
// fallback, and OnSetEquipWeapon ignores a null result.
const ItemDataSO* CubelaneThirdPersonController::SavedWeapon() {
  std::string id = SavedItem(ItemType::Weapon);
  return GameData::GetItemDataById(id.empty() ? kDefaultWeapon : id);
}

// A null item fails both casts and counts as not defensive. The answer decides whether the item
// can be swung, whether it can be placed and whether the set-up button shows.
bool CubelaneThirdPersonController::IsDefensive(const ItemCtr* item) {
  return dynamic_cast<const Item::TrapCtr*>(item) != nullptr || dynamic_cast<const Item::MachenicCtr*>(item) != nullptr;
}

ItemCtr* CubelaneThirdPersonController::GetCurrentEquip() const { return currentEquip.get(); }

void CubelaneThirdPersonController::OnSetEquipItem(const ItemDataSO* item) {
  if (item == nullptr) return;
  switch (item->itemType) {
    case ItemType::Weapon: OnSetEquipWeapon(item); break;
    case ItemType::Pet: OnSetPetFollow(item); break;
    case ItemType::Vehicle: OnSetVehicle(item); break;
    case ItemType::Fashion: OnSetFashionCharacter(item); break;
    case ItemType::None: break;
  }
  // An item not shown in the popup is equipped without being saved, so the saved choice stays and
  // OnEquipMeleeWeapon can return to it.
  if (PlayerData* player = PlayerData::Get(); player != nullptr && item->showInPopup) {
    player->SaveItemEquip(item);
    player->OnUnlockItem(item->GetId());
  }
  IGameAudio::Current().SFX("colect_item", IGameAudio::ServiceClip::soundColectItem, Tuning::kSoundVolume, false);
}

// Calls the setters directly and not through OnSetEquipItem, so restoring equipment neither saves
// it again nor plays the collect sound. The weapon is set even when none was saved, because
// SavedWeapon has a default.
void CubelaneThirdPersonController::LoadItemEquip() {
  OnSetEquipWeapon(SavedWeapon());
  for (ItemType type : {ItemType::Pet, ItemType::Vehicle}) {
    const std::string id = SavedItem(type);
    const ItemDataSO* item = id.empty() ? nullptr : GameData::GetItemDataById(id);
    if (item == nullptr) continue;
    if (type == ItemType::Pet)
      OnSetPetFollow(item);
    else
      OnSetVehicle(item);
  }
}

// Smoke and the ride flag are set from whether a vehicle exists now, so the result is the same
// whether the model or the vehicle was ready first.
void CubelaneThirdPersonController::OnInitModelDone() {
  LoadComponentEquipment();
  if (equipment) equipment->InitModel(true);
  if (smokeFootStep) smokeFootStep->SetActive(!IsRiding());
  SetBoolAnimator(anim_ride, IsRiding());
  Platform::Log::Info("OnInitModelDone");
}

void CubelaneThirdPersonController::OnSetEquipWeapon(const ItemDataSO* item) {
  if (item == nullptr) return;
  if (ItemCtr* held = currentEquip.get()) {
    // The object's name is the item id, given below after it is created, so equipping the held
    // item again changes nothing. OnSetupDefensive clears currentEquip before calling here, which
    // is why a second trap of the same kind is created and not taken for the one just placed.
    if (held->gameObject()->name() == item->GetId()) return;
    Platform::Object::Destroy(held->gameObject());
    currentEquip.Reset();
  }
  Platform::GameObject* object =
      Platform::Instantiate(item->itemTemplate, Platform::Vector3::zero(), Platform::Quaternion::identity());
  if (object == nullptr) return;
  object->SetName(item->GetId());
  auto* ctr = object->GetComponent<ItemCtr>();
  // An object without the component could never be held, so it is destroyed rather than left
  // standing at the world origin.
  if (ctr == nullptr) {
    Platform::Log::Error("[Player] item template '" + item->itemTemplate.name + "' has no ItemCtr");
    Platform::Object::Destroy(object);
    return;
  }
  // The template's own data wins if it has any. OnSetupDefensive later reads this field to know
  // whose stock to reduce.
  if (ctr->data == nullptr) ctr->data = item;
  OnEquipItem(ctr);
}

// Only a trap or a turret waits to be placed: any other item takes the set-up button away.
void CubelaneThirdPersonController::OnEquipItem(ItemCtr* item) {
  if (item == nullptr) return;
  LoadComponentEquipment();
  if (!equipment) return;
  equipment->UnequipItem(Attach_slot::Hand_R);
  equipment->EquipItem(item, Attach_slot::Hand_R);
  currentEquip = item;
  item->EquipItem(gameObject(), equipment.get());
  // A held item must not hit anything until a swing: OnAttackMelee turns the collider on and
  // EndSwing turns it off again.
  item->OnOffCollider(false);
  IGameInputView::Current().OnShowHideButtonSetupDefensive(IsDefensive(item));
}

// Looks among the avatar's own children first, then under its parent, and keeps what it finds for
// later calls. The handle can still be empty afterwards, so callers test it.
void CubelaneThirdPersonController::LoadComponentEquipment() {
  if (equipment) return;
  equipment = GetComponentInChildren<PlayerCharacterEquipment>();
  if (equipment) return;
  if (Platform::Transform* parent = transform()->parent())
    equipment = parent->gameObject()->GetComponentInChildren<PlayerCharacterEquipment>();
}

void CubelaneThirdPersonController::OnEquipMeleeWeapon() {
  const ItemDataSO* weapon = SavedWeapon();
  // Done here because OnSetEquipWeapon returns early when the saved weapon is already held, and
  // then never reaches OnEquipItem, which would otherwise update the button.
  IGameInputView::Current().OnShowHideButtonSetupDefensive(false);
  OnSetEquipWeapon(weapon);
}

void CubelaneThirdPersonController::OnUnequipItem() {
  if (!equipment) return;
  equipment->UnequipItem(Attach_slot::Hand_R);
  if (ItemCtr* held = currentEquip.get()) Platform::Object::Destroy(held);
  currentEquip.Reset();
}

}  // namespace Ombrel::Character
