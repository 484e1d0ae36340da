/*
 * Counts down, asks for an interstitial and then lets the player claim one coin bonus. OnEnable
 * resets the state for an opening, Update drives the countdown, and OnClaimBonus pays and hides.
 * The flags counting and claimed_ gate the claim, while currentBonus is kept between openings so
 * that the next one offers the next bonus.
 */
#include "ads/PopupInterBonus.h"

#include <cmath>

#include "ads/AdsActionManager.h"
#include "ads/AdsConstants.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "state/PlayerData.h"
#include "ui/FlyAnim.h"
#include "ui/GameView.h"

namespace Ombrel::UI {

using namespace Platform;

PopupInterBonus::PopupInterBonus() {
  block_btn_menu = true;
  block_btn_action = true;
  block_touch_screen = true;
}

void PopupInterBonus::OnEnable() {
  countdownTime = Ads::kInterBonusCountdown;
  counting = true;
  claimed_ = false;
  if (Button* claim = btnClaim.get()) claim->SetInteractable(false);
  // togglesBonus and bonusInter can differ in length, so the index is checked against each list
  // where that list is read.
  if (currentBonus < 0 || currentBonus >= static_cast<int32_t>(togglesBonus.size())) {
    Log::Error("PopupInterBonus: no toggle for bonus " + std::to_string(currentBonus));
    return;
  }
  if (Toggle* toggle = togglesBonus[currentBonus].get()) toggle->SetIsOn(true);
}

void PopupInterBonus::Update() { UpdateTextCountdown(); }

void PopupInterBonus::UpdateTextCountdown() {
  Text* text = txtCountdown.get();
  if (text == nullptr || !counting) return;
  countdownTime -= Time::deltaTime();
  if (countdownTime > 0.0f) {
    text->SetText("ADS IN " + std::to_string(static_cast<int>(std::ceil(countdownTime))) + " SECOND");
    return;
  }
  // Cleared before the interstitial is asked for, so this branch runs once per opening.
  counting = false;
  countdownTime = 0.0f;
  if (Ads::AdsActionManager* scheduler = Ads::AdsActionManager::instance.get()) scheduler->ShowInterstitialAd();
  if (Button* claim = btnClaim.get()) claim->SetInteractable(true);
  text->SetText("TAKE YOUR REWARD");
}

void PopupInterBonus::OnClaimBonus() {
  if (claimed_ || counting) return;
  claimed_ = true;
  int32_t count = static_cast<int32_t>(bonusInter.size());
  if (currentBonus >= 0 && currentBonus < count) {
    if (PlayerData* player = PlayerData::Get()) player->OnAddCoin(bonusInter[currentBonus], false);
    // Wraps at the end of the list: with 3 entries the index goes 0, 1, 2 and back to 0.
    currentBonus = (currentBonus + 1) % count;
  } else {
    Log::Error("PopupInterBonus: no coin bonus at " + std::to_string(currentBonus) + " of " + std::to_string(count));
    currentBonus = 0;
  }
  Hide(false);
  Other::FlyAnim* fly = Other::FlyAnim::Instance();
  Ombrel::GameView* view = Ombrel::GameView::Get();
  if (fly != nullptr && view != nullptr && btnClaim)
    fly->PlayAnimation(btnClaim->transform(), view->boxMoney.get(), true, Ads::kInterBonusFlyAmount);
}

// The scheduler's count is reset here, so it happens whichever caller closes the popup.
void PopupInterBonus::Hide(bool instance) {
  UIPopup::Hide(instance);
  if (Ads::AdsActionManager* scheduler = Ads::AdsActionManager::instance.get()) scheduler->OnResetTimeCount();
}

}  // namespace Ombrel::UI
