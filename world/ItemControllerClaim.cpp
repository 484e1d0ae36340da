// The touch of a house item or pick-up: the hold, the rewarded ads it owes and its action by kind.
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "state/GameData.h"
#include "state/IRewardAds.h"
#include "state/PlayerData.h"
#include "world/HouseController.h"
#include "world/IGameInputView.h"
#include "world/IPlayerCharacter.h"
#include "world/ItemController.h"
#include "world/WorldTuning.h"

namespace Ombrel::Controller {

// With no ads owed the test is 0 < 0 and the item acts at once; with 1 of 2 rewards counted it
// starts another hold.
void ItemController::OnClaimItem() {
  if (rewardCount < rewardTarget) {
    StartWaitShowReward();
    return;
  }
  OnClaimItemSuccess();
}

// Ends the hold only. An ad already asked for stays pending, and its reward still counts after the
// avatar has left.
void ItemController::OnPlayerExit() {
  OnUpdateImageWaitReward(0.0f);
  waitingReward = false;
}

void ItemController::StartWaitShowReward() {
  const bool houseItem = itemType == Item_type::LockGate || itemType == Item_type::UnlockFloor;
  // House items work only at the player's own house and while this pad's countdown is not running;
  // pick-ups skip both tests.
  if (houseItem && (!AtPlayerHouse() || timeCurrent > 0.0f)) return;
  if (adPendingUntil_ > Platform::Time::realtimeSinceStartup()) return;
  OnUpdateImageWaitReward(0.0f);
  timeWaitReward = 0.0f;
  waitingReward = true;
}

void ItemController::OnShowRewardClaim() {
  // Cleared first, or Update would go on timing a hold that has ended.
  waitingReward = false;
  const PlayerData* player = PlayerData::Get();
  const GameData* game = GameData::Get();
  if ((player != nullptr && player->IsUnlockItem(id)) || (game != nullptr && game->creative_mode)) {
    OnClaimItemSuccess();
    return;
  }
  // Set before the request, because an answer arriving inside the call resets it to 0; setting it
  // afterwards would block new holds although the answer had come.
  adPendingUntil_ = Platform::Time::realtimeSinceStartup() + Tuning::kRewardAnswerSeconds;
  Platform::Handle<ItemController> self(this);
  IRewardAds::Current().ShowRewardAds([self](bool success) {
    if (self) self->OnRewardAnswer(success);
  });
}

// With a target of 3, the first two rewards only move the label to 1/3 and 2/3; the third resets
// the count and schedules the action. A failed ad keeps the rewards counted so far and allows a
// new hold at once.
void ItemController::OnRewardAnswer(bool success) {
  adPendingUntil_ = 0.0f;
  if (!success) return;
  rewardCount += 1;
  UpdateTextCanvas();
  if (rewardCount < rewardTarget) return;
  rewardCount = 0;
  UpdateTextCanvas();
  Platform::Handle<ItemController> self(this);
  Platform::Tween::DelayedCall(Tuning::kRewardActDelay, [self] {
    if (self) self->OnClaimItemSuccess();
  });
}

void ItemController::OnClaimItemSuccess() {
  switch (itemType) {
    case Item_type::LockGate:
      // Tested again because the action comes after a delay, in which another lock, such as a
      // trap's auto-lock, may have started this countdown.
      if (AtPlayerHouse() && timeCurrent <= 0.0f) SetLockHouse();
      return;
    case Item_type::Item:
      ClaimEquipItem(GameData::GetItemDataById(id));
      return;
    case Item_type::Fashion:
      ClaimFashion();
      return;
    case Item_type::UnlockFloor:
      ClaimUnlockFloor();
      return;
    case Item_type::Shield:
      // For a shield, timeCountdown is how long it lasts, not a lock time.
      IPlayerCharacter::Current().OnSetShieldOn(timeCountdown, true);
      return;
    case Item_type::Defensive:
      ClaimDefensive();
      return;
  }
}

void ItemController::ClaimEquipItem(const Data::ItemDataSO* item) {
  if (item == nullptr) return;
  rewardCount = 0;
  IPlayerCharacter::Current().OnSetEquipItem(item);
  // A pick-up that stays visible is not recorded as owned; with its count back at 0 it owes all
  // its ads again on the next touch.
  if (!hiddenWhenClaimed) return;
  Hide();
  if (PlayerData* player = PlayerData::Get()) player->OnAddIapItem(id);
}

// The model lookup answers the first model for an unknown id; a pick-up must grant the model it names or nothing.
void ItemController::ClaimFashion() {
  const Data::ItemDataSO* model = GameData::GetCharacterModelById(id);
  if (model == nullptr || model->GetId() != id) {
    Platform::Log::Warning("fashion pick-up " + id + " names no character model");
    return;
  }
  IPlayerCharacter::Current().OnSetEquipItem(model);
  Hide();
  if (PlayerData* player = PlayerData::Get()) player->OnAddIapItem(id);
}

void ItemController::ClaimUnlockFloor() {
  if (AtPlayerHouse()) SetUnlock2ndFloor();
  if (PlayerData* player = PlayerData::Get()) player->OnAddIapItem(id);
}

// The pick-up stays in place and can be claimed again, each time adding the item to the player's
// defensive items. An unknown id leaves everything as it was, the reward count included.
void ItemController::ClaimDefensive() {
  const Data::ItemDataSO* item = GameData::GetItemDataById(id);
  if (item == nullptr) return;
  rewardCount = 0;
  IPlayerCharacter::Current().OnSetEquipItem(item);
  if (PlayerData* player = PlayerData::Get()) player->AddItemDefensive(item);
  IGameInputView::Current().OnSelectCurrentItem(item->GetId(), true);
}

void ItemController::Hide() { gameObject()->SetActive(false); }

// A house that is gone counts as not the player's, so house actions are then skipped.
bool ItemController::AtPlayerHouse() const { return houseOwner && houseOwner->IsPlayerHouse; }

}  // namespace Ombrel::Controller
