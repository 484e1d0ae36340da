// The controller's melee swing and the placing of defensive items.
#include <memory>

#include "platform/tween/Tween.h"
#include "player/CubelaneThirdPersonController.h"
#include "player/PlayerTuning.h"
#include "state/PlayerData.h"
#include "world/IGameAudio.h"
#include "world/IGameInputView.h"
#include "world/ItemCtr.h"
#include "world/MachenicCtr.h"
#include "world/TrapCtr.h"

namespace Ombrel::Character {

using Item::ItemCtr;
using Platform::Handle;

void CubelaneThirdPersonController::OnAttackSingle() {
  ItemCtr* held = currentEquip.get();
  if (characterAction != Character_Action::Idle || held == nullptr || IsDefensive(held)) return;
  OnAttackMelee();
}

// Each timed step acts on whatever item is held when it fires; only a swing still running returns to Idle, so a
// knock-down during it keeps its own recovery. A speed of 0 or less would never end: it counts as 1.
void CubelaneThirdPersonController::OnAttackMelee() {
  if (characterAction != Character_Action::Idle) return;
  characterAction = Character_Action::Attacking;
  SetWeightAnimator(1.0f);
  SetBoolAnimator(anim_attack, true);
  IGameAudio::Current().SFX("attack", IGameAudio::ServiceClip::soundAttack, Tuning::kSoundVolume, false);
  ItemCtr* held = currentEquip.get();
  float speed = held != nullptr ? held->anim_speed_multi : 1.0f;
  if (!(speed > 0.0f)) speed = 1.0f;
  SetFloatAnimator("AttackSpeed", {speed});
  SetAnimationState("Attack", 1);
  if (held != nullptr) held->OnOffCollider(true);
  Handle<CubelaneThirdPersonController> self(this);
  const auto collider = [self](bool on) {
    return [self, on] {
      CubelaneThirdPersonController* controller = self.get();
      if (controller == nullptr) return;
      if (ItemCtr* item = controller->currentEquip.get()) item->OnOffCollider(on);
    };
  };
  Platform::Tween::DelayedCall(Tuning::kSwingColliderOn / speed, collider(true));
  Platform::Tween::DelayedCall(Tuning::kSwingColliderOff / speed, collider(false));
  Platform::Tween::DelayedCall(Tuning::kSwingEnd / speed, [self] {
    if (CubelaneThirdPersonController* controller = self.get()) controller->EndSwing();
  });
}

void CubelaneThirdPersonController::EndSwing() {
  SetBoolAnimator(anim_attack, false);
  if (ItemCtr* item = currentEquip.get()) item->OnOffCollider(false);
  if (characterAction != Character_Action::Attacking) return;
  SetWeightAnimator(0.0f);
  characterAction = Character_Action::Idle;
}

// A placed item uses one of the player's stock; an empty stock stays at 0 rather than going into debt.
int32_t CubelaneThirdPersonController::UseOneDefensive(const Data::ItemDataSO* data) {
  PlayerData* player = PlayerData::Get();
  if (data == nullptr || player == nullptr || !player->userDefensiveData) return 0;
  auto it = player->userDefensiveData->find(data->GetId());
  if (it == player->userDefensiveData->end() || it->second < 1) return 0;
  return player->UseItemDefensive(data);
}

// Only a held trap or turret is placed, and it is live once it stands; the count never goes below 0.
void CubelaneThirdPersonController::OnSetupDefensive() {
  if (characterAction != Character_Action::Idle) return;
  ItemCtr* held = currentEquip.get();
  if (held == nullptr || !IsDefensive(held)) {
    IGameInputView::Current().OnShowHideButtonSetupDefensive(false);
    return;
  }
  const Platform::Vector3 point = transform()->position() + transform()->forward() * Tuning::kDefensivePlaceDistance;
  LoadComponentEquipment();
  if (equipment) equipment->UnequipItem(Attach_slot::Hand_R);
  held->transform()->SetParent(nullptr, true);
  held->gameObject()->SetActive(true);
  if (auto* turret = dynamic_cast<Item::MachenicCtr*>(held)) {
    turret->SetCanAction(true, point);
  } else {
    held->transform()->SetPosition(point);
    held->SetupItem();
  }
  const Data::ItemDataSO* data = held->data;
  currentEquip.Reset();
  if (UseOneDefensive(data) >= 1) {
    OnSetEquipWeapon(data);
    return;
  }
  OnSetEquipWeapon(SavedWeapon());
  IGameInputView::Current().OnShowHideButtonSetupDefensive(false);
}

}  // namespace Ombrel::Character
