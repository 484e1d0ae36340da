/*
 * Runs the bonus as a two-state timer kept in isReward. A click leads to Grant, directly or
 * through the ad's callback; Grant raises the bonus and takes the first tick, Update takes the
 * later ones, and the tick that reaches zero lowers the bonus again.
 */
#include "ui/RewardBonusUI.h"

#include "platform/engine/Time.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "state/IRewardAds.h"
#include "state/PlayerData.h"

namespace Ombrel::UI {

void RewardBonusUI::Start() {
  isReward = false;
  timeRewardCount = timeReward;
  if (txtCount) txtCount->SetText("");
  if (objIconReward) objIconReward->SetActive(true);
}

void RewardBonusUI::OnClickRewardBonus() {
  if (isReward) return;
  const GameData* registry = GameData::Get();
  if (registry != nullptr && registry->creative_mode) {
    Grant();
    return;
  }
  // The ad may end after this button is gone; the handle then turns the callback into a no-op.
  Platform::Handle<RewardBonusUI> self = this;
  IRewardAds::Current().ShowRewardAds([self](bool earned) {
    if (earned && self) self->Grant();
  });
}

void RewardBonusUI::Grant() {
  // Read before isReward is set below, or the raise would always be skipped.
  const bool running = isReward;
  timeRewardCount = timeReward;
  isReward = true;
  if (objIconReward) objIconReward->SetActive(false);
  // Raised before the first tick, so even a bonus of one tick lowers what it raised.
  if (!running)
    if (PlayerData* player = PlayerData::Get()) player->OnUpdateBonusPercentReward(bonusReward);
  Tick();
}

void RewardBonusUI::Update() {
  if (!isReward) return;
  refeshTime += Platform::Time::deltaTime();
  if (refeshTime < 1.0f) return;
  // The excess is dropped, not carried over: a frame of 1.3 s counts as one tick.
  refeshTime = 0.0f;
  Tick();
}

void RewardBonusUI::Tick() {
  timeRewardCount -= 1.0f;
  if (txtCount) txtCount->SetText(Utils::GameUtils::FormatTimeSecond(timeRewardCount, false));
  if (timeRewardCount > 0.0f) return;
  if (txtCount) txtCount->SetText("");
  if (objIconReward) objIconReward->SetActive(true);
  isReward = false;
  if (PlayerData* player = PlayerData::Get()) player->OnUpdateBonusPercentReward(-bonusReward);
}

}  // namespace Ombrel::UI
