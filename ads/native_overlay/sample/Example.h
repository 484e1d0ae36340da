#pragma once
// The kit's sample screen: gathers consent (debug geography EEA, this device as the only test device, stored consent
// reset first), starts the ads SDK, loads a full-screen native overlay, shows it, and retries one second after every
// failed load -- a unit that never fills retries once a second for as long as the screen lives. The optional button
// shows a loaded overlay again. Consent answers may come on the consent service's thread: the sample hops to the
// main thread before it goes on. Nothing it schedules outlives the component.
#include <memory>
#include <string>

#include "ads/native_overlay/NativeOverlay.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class Example : public Platform::Behaviour {
 public:
  static constexpr const char* kDefaultAdUnitId = "sample-native-overlay";

  Platform::Handle<Platform::Button> callAndroidActivityButton;
  Platform::Handle<Platform::RectTransform> rectTransform;  // given with the scene; the sample's logic ignores it
  std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay> nativeOverlay;
  std::string adUnitId = kDefaultAdUnitId;

  void Start() override;
  void OnDestroy() override;
  void LoadAd();
  void ShowNative();

 private:
  void OnConsentUpdated(const std::string* error);
  void OnConsentForm(const std::string* error);
  void OnLoaded(std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay> ad,
                std::shared_ptr<Zelto::Monetize::Ads::LoadAdError> error);
  void LogEventsOf(Zelto::Monetize::Ads::NativeOverlay& ad);
};
