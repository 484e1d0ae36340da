#pragma once
// The inter-bonus popup the timed-ad scheduler opens: "ADS IN {0} SECOND" counts down from 3 on game time, then the
// scheduler's selector is asked for an interstitial and "TAKE YOUR REWARD" unlocks the claim, which adds the next
// coin bonus of bonusInter (in turn, from the first in every run) and closes the popup. Each hide resets the
// scheduler's count, so the next opening comes a whole interval later.
//
// One claim per opening: the claim button still takes taps while the popup fades out, and only the first pays. A
// bonus list that is empty, or a toggle list shorter than it, is scene data gone wrong: it is logged and nothing is
// granted (or marked), instead of reading past the list. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/UIPopup.h"

namespace Ombrel::UI {

class PopupInterBonus : public UIPopup {
 public:
  std::vector<int32_t> bonusInter;
  int32_t currentBonus = 0;
  std::vector<Platform::Handle<Platform::Toggle>> togglesBonus;
  Platform::Handle<Platform::Text> txtCountdown;
  Platform::Handle<Platform::Button> btnClaim;
  float countdownTime = 3.0f;
  bool counting = false;

  PopupInterBonus();
  void OnEnable() override;
  void Update() override;
  void UpdateTextCountdown();
  void OnClaimBonus();
  void Hide(bool instance) override;

 private:
  bool claimed_ = false;
};

}  // namespace Ombrel::UI
