/*
 * Goes from consent to a visible ad in asynchronous steps: Start requests a consent update, then
 * follow the consent form, the initialization of the ads SDK, the load and Show. An error in a
 * consent step ends the chain, as does a refusal of ad requests, while a failed load is tried
 * again after a second. Callbacks that need the sample carry a handle and look it up when they
 * run, so a step that comes too late is skipped. The loaded overlay is kept in nativeOverlay.
 */
#include "ads/native_overlay/sample/Example.h"

#include <optional>

#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/engine/SystemInfo.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/sdk/consent/ConsentInformation.h"

using Platform::Log;
using Zelto::Monetize::Ads::LoadAdError;
using Zelto::Monetize::Ads::NativeOverlay;

namespace {

// Runs `step` on the main thread with the sample, when it still exists then.
template <class F>
void OnMainThread(Platform::Handle<Example> sample, F step) {
  Platform::MainThreadDispatcher::Enqueue([sample, step] {
    if (Example* live = sample.get()) step(*live);
  });
}

// The handle is taken by value, so the coroutine holds its own copy across both waits.
Platform::AsyncTask RetryAfterASecond(Platform::Handle<Example> sample) {
  co_await Platform::Async::Delay(1.0f);
  co_await Platform::Async::ToMainThread();
  // Looked up only after the waits, as the sample may be destroyed during that second.
  Example* live = sample.get();
  if (live == nullptr) co_return;
  // An overlay still held is ended before the next load, so the old one does not stay beside the
  // new.
  if (live->nativeOverlay) {
    live->nativeOverlay->Destroy();
    live->nativeOverlay = nullptr;
  }
  Log::Info("[Example] Retrying LoadAd()...");
  live->LoadAd();
}

// Takes out the text that the queued step will carry by value; an absent result means there was no
// error.
std::optional<std::string> ErrorText(const std::optional<Platform::Sdk::FormError>& error) {
  if (!error) return std::nullopt;
  return error->Message;
}

}  // namespace

void Example::Start() {
  if (Platform::Button* button = callAndroidActivityButton.get()) {
    Platform::Handle<Example> self(this);
    button->onClick.Add([self] {
      if (Example* live = self.get()) live->ShowNative();
    });
    Log::Info("Button listener assigned.");
  } else {
    Log::Warning("Call Android Activity Button is not assigned in the Inspector.");
  }
  Platform::Sdk::MobileAds::RaiseAdEventsOnMainThread(true);

  Platform::Sdk::ConsentRequestParameters request;
  request.hasDebugSettings = true;
  request.debugSettings.debugGeography = Platform::Sdk::DebugGeography::EEA;
  request.debugSettings.testDeviceHashedIds = {Platform::SystemInfo::deviceUniqueIdentifier()};
  // Clears the stored consent state, so each start goes through the flow again. It has to precede
  // Update, whose result it would otherwise wipe.
  Platform::Sdk::ConsentInformation::Reset();
  Platform::Handle<Example> self(this);
  Platform::Sdk::ConsentInformation::Update(request, [self](std::optional<Platform::Sdk::FormError> error) {
    // The pointer leads into the step's own captured text and is valid only during this call, so
    // the receiver must not store it.
    OnMainThread(self, [text = ErrorText(error)](Example& live) { live.OnConsentUpdated(text ? &*text : nullptr); });
  });
}

void Example::OnDestroy() {
  // Destroy is called outright because releasing the reference would not end the overlay while
  // someone else still held the handle.
  if (nativeOverlay) nativeOverlay->Destroy();
  nativeOverlay = nullptr;
}

void Example::OnConsentUpdated(const std::string* error) {
  if (error != nullptr) {
    Log::Error(*error);
    return;
  }
  Platform::Handle<Example> self(this);
  Platform::Sdk::ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<Platform::Sdk::FormError> error) {
    OnMainThread(self, [text = ErrorText(error)](Example& live) { live.OnConsentForm(text ? &*text : nullptr); });
  });
}

void Example::OnConsentForm(const std::string* error) {
  Log::Info("Consent form loaded");
  if (error != nullptr) {
    Log::Error(*error);
    return;
  }
  // Without permission to request ads the chain stops here, and no retry is started.
  if (!Platform::Sdk::ConsentInformation::canRequestAds()) return;
  Log::Info("Ads Provider Initialized.");
  Platform::Handle<Example> self(this);
  Platform::Sdk::MobileAds::Initialize([self](const Platform::Sdk::InitializationStatus&) {
    OnMainThread(self, [](Example& live) { live.LoadAd(); });
  });
}

void Example::LoadAd() {
  Platform::Handle<Example> self(this);
  NativeOverlay::Load(adUnitId, 30, [self](std::shared_ptr<NativeOverlay> ad, std::shared_ptr<LoadAdError> error) {
    // When the sample is gone, nobody keeps the new handle, and its destructor ends the overlay.
    if (Example* live = self.get()) live->OnLoaded(std::move(ad), std::move(error));
  });
}

void Example::OnLoaded(std::shared_ptr<NativeOverlay> ad, std::shared_ptr<LoadAdError> error) {
  if (ad == nullptr || error != nullptr) {
    // A missing error object and an error without a message both end up as "Unknown error".
    const std::optional<std::string> message = error ? error->Message() : std::nullopt;
    Log::Error("[Example] ❌ Failed to load NativeOverlay: " + message.value_or("Unknown error"));
    // The task is not awaited: it runs on its own and leads back here through LoadAd, until a load
    // succeeds or the sample is gone.
    RetryAfterASecond(Platform::Handle<Example>(this));
    return;
  }
  // Storing the handle keeps the ad alive; otherwise the last reference would go when the load
  // callback returns.
  nativeOverlay = std::move(ad);
  Log::Info("[Example] ✅ NativeOverlay loaded successfully.");
  // Handlers are added before Show, so an impression that follows at once is logged too.
  LogEventsOf(*nativeOverlay);
  Log::Info("[Example] Calling Show() to display ad...");
  nativeOverlay->Show();
  Log::Info("[Example] ✅ Show() called - Ad should be visible now!");
}

void Example::LogEventsOf(NativeOverlay& ad) {
  ad.OnClosed.Add([] { Log::Info("[Example] 🔴 NativeOverlay closed."); });
  ad.OnClicked.Add([] { Log::Info("[Example] 👆 NativeOverlay clicked."); });
  ad.OnImpression.Add([] { Log::Info("[Example] 👁️ NativeOverlay impression recorded."); });
  ad.OnAdPaid.Add([](const Platform::Sdk::AdValue& value) {
    // The amount is logged in micros, as it comes: 2500 stands for 0.0025 of the currency unit.
    Log::Info("[Example] 💰 Ad Paid: " + std::to_string(value.Value));
  });
}

void Example::ShowNative() {
  // The button can be pressed before an ad has loaded; there is nothing to show then.
  if (!nativeOverlay) return;
  nativeOverlay->OnClosed.Add([] { Log::Info("NativeOverlay closed."); });
  nativeOverlay->OnClicked.Add([] { Log::Info("NativeOverlay clicked."); });
  nativeOverlay->OnImpression.Add([] { Log::Info("NativeOverlay impression."); });
  nativeOverlay->OnAdPaid.Add([](const Platform::Sdk::AdValue&) { Log::Info("On Ad Paid"); });
  nativeOverlay->Show();
}
