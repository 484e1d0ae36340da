/*
 * Runs a short countdown each time its object is activated, then opens an ad and switches the
 * object off. OnEnable arms the count through startCount; Update runs it down and clears the flag
 * before showing anything.
 */
#include "ads/NativeOverlayCountUI.h"

#include <cmath>

#include "ads/AdsConstants.h"
#include "ads/GameAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "state/GameData.h"
#include "ui/PopupView.h"

namespace Ombrel {

using Controller::GameAds;

void NativeOverlayCountUI::OnEnable() {
  count = Ads::kNativeCountdown;
  GameAds* ads = GameAds::Get();
  if (ads == nullptr || !ads->NativeOverlayAvaible()) {
    gameObject()->SetActive(false);
    return;
  }
  startCount = true;
}

void NativeOverlayCountUI::Update() {
  if (!startCount) return;
  count -= Platform::Time::deltaTime();
  // Rounding up keeps a started second on display: 2.1 left reads 3, and a frame that overshoots
  // to -0.01 reads 0.
  if (Platform::Text* text = txtCountdown.get())
    text->SetText("Ads in " + std::to_string(static_cast<int>(std::ceil(count))) + " second");
  if (count > 0.0f) return;
  startCount = false;
  count = Ads::kNativeCountdown;
  GameData* data = GameData::Get();
  if (data != nullptr && data->use_native_popup)
    UI::PopupView::ShowPopupNative();
  else if (GameAds* ads = GameAds::Get())
    ads->ShowNativeOverlayAd(false);
  gameObject()->SetActive(false);
}

}  // namespace Ombrel
