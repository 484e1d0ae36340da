/*
 * Runs an item's clocks, its label and the lock of its house. Update either advances the avatar's
 * hold, which ends in OnShowRewardClaim, or steps a running lock once a second through
 * OnUpdateLockGate. timeCurrent is the shared state: above 0 a countdown runs, the ads stay hidden
 * and new locks are refused. Methods that change it call UpdateTextCanvas afterwards, because the
 * label is not redrawn each frame.
 */
#include "world/ItemController.h"

#include "platform/engine/Time.h"
#include "state/PlayerData.h"
#include "world/HouseController.h"
#include "world/WorldTuning.h"

namespace Ombrel::Controller {

namespace {

// A number as the lock label shows it: whole seconds without decimals, others with as few digits as needed.
std::string NumberText(float value) {
  if (value == static_cast<float>(static_cast<int64_t>(value))) return std::to_string(static_cast<int64_t>(value));
  // to_string gives six decimals: 12.5 becomes "12.500000" and is cut to "12.5". A tiny rest such
  // as 0.0000001 becomes "0.", which then loses its point.
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

void ItemController::Start() {
  ShowAds(rewardTarget > 0);
  const bool ownable = itemType == Item_type::Item || itemType == Item_type::Fashion ||
                       itemType == Item_type::UnlockFloor || itemType == Item_type::Defensive;
  const PlayerData* player = PlayerData::Get();
  if (ownable && player != nullptr && player->IsUnlockItem(id)) gameObject()->SetActive(false);
  UpdateTextCanvas();
}

void ItemController::Update() {
  if (waitingReward) {
    timeWaitReward += Platform::Time::deltaTime();
    if (timeWaitReward >= Tuning::kHoldSeconds) {
      timeWaitReward = 0.0f;
      OnShowRewardClaim();
    }
    // Doubling maps the 0.5 s hold onto a fill of 0 to 1: 0.25 s shows half. On completion the
    // timer is already 0, so the ring empties.
    OnUpdateImageWaitReward(timeWaitReward * 2.0f);
    return;
  }
  if (timeCurrent <= 0.0f) return;
  timeRefesh += Platform::Time::deltaTime();
  if (timeRefesh < 1.0f) return;
  // The remainder is dropped, not carried over: a frame of 2.5 s takes one step and the next one
  // needs a full second again.
  timeRefesh = 0.0f;
  if (itemType == Item_type::LockGate) OnUpdateLockGate();
}

void ItemController::SetItemOfHouseOwner(Building::HouseController* house) {
  if (house == nullptr) return;
  houseOwner = house;
  timeCurrent = 0.0f;
  UpdateTextCanvas();
}

void ItemController::SetLockHouse() {
  Building::HouseController* house = houseOwner.get();
  if (house == nullptr) return;
  // OnUpdateLockGate picks the lock to release by the same test, so rewardTarget must not change
  // while the countdown runs.
  if (rewardTarget != 0)
    house->SetLockReward(true);
  else
    house->SetLocked(true);
  timeCurrent = timeCountdown;
  ShowAds(false);
  UpdateTextCanvas();
}

// A rewarded lock hides the free item but leaves its own countdown at 0; the house's lock state tells that one runs.
bool ItemController::SetAutoLockGate() {
  Building::HouseController* house = houseOwner.get();
  if (house == nullptr || timeCurrent > 0.0f || house->IsLocked()) return false;
  house->SetLocked(true);
  timeCurrent = timeCountdown;
  ShowAds(false);
  UpdateTextCanvas();
  return true;
}

void ItemController::SetUnlock2ndFloor() {
  Building::HouseController* house = houseOwner.get();
  if (house == nullptr) return;
  gameObject()->SetActive(false);
  house->SetUnlock2ndFloor();
}

void ItemController::AddRewardCount() {
  rewardCount += 1;
  UpdateTextCanvas();
}

void ItemController::OnUpdateImageWaitReward(float fill) {
  if (imgWaitReward) imgWaitReward->SetFillAmount(fill);
}

void ItemController::SetUpdateLockOtherFloor() {
  // Starts only this pad's clock and label; the house's lock state is not set here.
  timeCurrent = timeCountdown;
  ShowAds(false);
  UpdateTextCanvas();
}

void ItemController::UpdateTimeLock(float time) {
  if (itemType != Item_type::LockGate) return;
  timeCurrent = time;
  ShowAds(false);
  UpdateTextCanvas();
}

void ItemController::OnUpdateLockGate() {
  Building::HouseController* house = houseOwner.get();
  if (house == nullptr) return;
  timeCurrent -= 1.0f;
  // A countdown of 60 unlocks on its 60th step; one of 2.5 goes 1.5, 0.5, -0.5 and is then set to
  // 0.
  if (timeCurrent <= 0.0f) {
    if (house->blackboard) house->blackboard->SetHomeUnlocked();
    timeCurrent = 0.0f;
    if (rewardTarget != 0)
      house->SetLockReward(false);
    else
      house->SetLocked(false);
    ShowAds(rewardTarget > 0);
  }
  UpdateTextCanvas();
}

void ItemController::UpdateTextCanvas() {
  if (!txtCanvas) return;
  if (itemType != Item_type::LockGate) {
    txtCanvas->SetText(rewardTarget > 1 ? std::to_string(rewardCount) + "/" + std::to_string(rewardTarget) : "");
    return;
  }
  if (timeCurrent <= 0.0f) {
    txtCanvas->SetText(rewardTarget <= 0 ? "60s\n\n<color=#FF0000>free</color>" : "180s\n\n<color=#FF000000>.</color>");
    return;
  }
  // Start may have just shown the ads for a pad whose lock already runs, so they are hidden again
  // here.
  ShowAds(false);
  txtCanvas->SetText("Locked:\n" + NumberText(timeCurrent) + "s\n<color=#FF000000>.</color>");
}

void ItemController::ShowAds(bool show) {
  if (groupAds) groupAds->SetActive(show);
}

}  // namespace Ombrel::Controller
