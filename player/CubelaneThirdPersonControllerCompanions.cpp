// The controller's pet, vehicle and character model.
#include <algorithm>

#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"
#include "world/PetController.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerTuning.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "world/ItemCtr.h"
#include "world/VehicleController.h"

namespace Ombrel::Character {

using Data::ItemDataSO;
using Platform::GameObject;

namespace {

float LastBonus(const ItemDataSO* item, Data::TypeBonus type) {
  float bonus = 0.0f;
  for (const Data::DataBonus& entry : item->bonus)
    if (entry.type == type) bonus = entry.bonus;
  return bonus;
}

// Whether the object already stands for that item; otherwise it is destroyed and the handle cleared.
bool KeepsSameItem(Platform::Handle<GameObject>& current, const ItemDataSO* item) {
  GameObject* object = current.get();
  if (object == nullptr) return false;
  if (object->name() == item->GetId()) return true;
  Platform::Object::Destroy(object);
  current.Reset();
  return false;
}

}  // namespace

// What is worn now decides the bonus, never what was worn before: the better Income bonus of the character model and
// the following pet (0 without either), so a restart in the same outfit earns the same.
void CubelaneThirdPersonController::RefreshIncomeBonus() {
  PlayerData* player = PlayerData::Get();
  if (player == nullptr) return;
  const ItemDataSO* model = fashion ? fashion->currentData : nullptr;
  const GameObject* pet = petObject.get();
  const ItemDataSO* petData = pet != nullptr ? GameData::GetItemDataById(pet->name()) : nullptr;
  const float modelBonus = model != nullptr ? LastBonus(model, Data::TypeBonus::Income) : 0.0f;
  const float petBonus = petData != nullptr ? LastBonus(petData, Data::TypeBonus::Income) : 0.0f;
  player->bonus_income = std::max({modelBonus, petBonus, 0.0f});
}

void CubelaneThirdPersonController::OnSetPetFollow(const ItemDataSO* item) {
  if (item == nullptr || KeepsSameItem(petObject, item)) return;
  const Platform::Vector3 at = transform()->position() + Platform::Vector3::up() * Tuning::kPetSpawnHeight;
  GameObject* pet = Platform::Instantiate(item->itemTemplate, at, Platform::Quaternion::identity(), transform()->parent());
  if (pet != nullptr) {
    pet->SetName(item->GetId());
    petObject = pet;
    if (auto* follow = pet->GetComponent<NPC::PetController>()) follow->Init(transform());
  }
  RefreshIncomeBonus();
}

// A Speed bonus multiplies the walking speed; a vehicle without one (or a non-positive one) leaves it as it is.
void CubelaneThirdPersonController::OnSetVehicle(const ItemDataSO* item) {
  if (!fashion || item == nullptr || KeepsSameItem(vehicleObject, item)) return;
  GameObject* vehicle = Platform::Instantiate(item->itemTemplate, transform());
  if (vehicle == nullptr) return;
  vehicle->SetName(item->GetId());
  vehicleObject = vehicle;
  if (vehicle->GetComponent<Item::VehicleController>() == nullptr) return;
  const float speed = LastBonus(item, Data::TypeBonus::Speed);
  moveSpeedMultiplier = (speed > 0.0f ? speed : 1.0f) * originMoveSpeed;
  if (smokeFootStep) smokeFootStep->SetActive(false);
  SetBoolAnimator(anim_ride, true);
}

void CubelaneThirdPersonController::OnSetSpeedVehicle(float speedMulti) {
  moveSpeedMultiplier = originMoveSpeed * speedMulti;
}

// The held item and the stun mark hang on the old model's bones: both move to the avatar first, so they outlive it,
// and onto the new model's bones after.
void CubelaneThirdPersonController::OnSetFashionCharacter(const ItemDataSO* dt) {
  PlayerData* player = PlayerData::Get();
  if (dt == nullptr || player == nullptr || !player->userInfo) return;
  if (player->userInfo->id_character_model == dt->GetId()) return;
  player->UpdateCharacterFashion(dt->GetId());
  Item::ItemCtr* held = currentEquip.get();
  if (held != nullptr) held->transform()->SetParent(transform(), true);
  if (Platform::Transform* stun = effectStun.get()) stun->SetParent(transform(), true);
  animatorModel.Reset();
  if (fashion) fashion->Init();
  RefreshIncomeBonus();
  LoadComponentEquipment();
  if (equipment) {
    equipment->InitModel(true);
    equipment->EquipItem(held, Attach_slot::Hand_R);
    if (characterAction == Character_Action::Falling && effectStun)
      equipment->EquipNoneItem(effectStun.get(), Attach_slot::Head);
  }
  Platform::Handle<CubelaneThirdPersonController> self(this);
  Platform::Tween::DelayedCall(Tuning::kRideRefreshDelay, [self] {
    if (CubelaneThirdPersonController* controller = self.get()) controller->SetBoolAnimator(anim_ride, controller->IsRiding());
  });
}

}  // namespace Ombrel::Character
