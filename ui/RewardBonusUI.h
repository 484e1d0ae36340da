#pragma once
// The income-bonus button: after a rewarded ad (at once in creative mode) the player's income multiplier is raised
// by bonusReward for 120 ticks of at least one second of game time, the countdown shown as minutes and seconds
// (01:59 at once). A click while a bonus runs does nothing, and a grant that arrives while one runs only restarts the
// count, so every raise of the multiplier is matched by exactly one lowering. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"
#include "ui/UiConstants.h"

namespace Ombrel::UI {

class RewardBonusUI : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::GameObject> objIconReward;
  Platform::Handle<Platform::Text> txtCount;
  float timeReward = Tuning::kRewardSeconds;
  float bonusReward = Tuning::kRewardBonus;
  float timeRewardCount = Tuning::kRewardSeconds;
  float refeshTime = 0.0f;
  bool isReward = false;

  void OnClickRewardBonus();

  void Start() override;
  void Update() override;

 private:
  void Grant();
  void Tick();
};

}  // namespace Ombrel::UI
