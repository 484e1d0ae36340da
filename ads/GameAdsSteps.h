#pragma once
// Steps the ad manager's formats share, for the ads .cpp files only: a retry after real time, a kit load whose
// refusal is logged once per slot, and the answer a show call gets when no ad may be shown.
#include <functional>
#include <stdexcept>
#include <string>

#include "ads/GameAds.h"
#include "platform/engine/AsyncTask.h"
#include "platform/engine/Log.h"

namespace Ombrel::Controller::detail {

// Waits real time, resumes on the main thread, and runs only while the ad manager still exists.
inline Platform::AsyncTask RetryAfter(float realSeconds, Platform::Handle<GameAds> self,
                                      std::function<void(GameAds&)> step) {
  co_await Platform::Async::Delay(realSeconds);
  co_await Platform::Async::ToMainThread();
  if (GameAds* g = self.get()) step(*g);
}

// A kit load that refuses its options (an empty unit id) throws before anything is loaded: logged once per slot.
inline bool TryLoad(bool& reported, const char* slot, const std::function<void()>& load) {
  try {
    load();
    return true;
  } catch (const std::invalid_argument& e) {
    if (!reported) Platform::Log::Error(std::string("[Ads] The ") + slot + " cannot load: " + e.what());
    reported = true;
    return false;
  }
}

// In creative mode a show call succeeds at once without an ad; with ads off or no network it fails at once. True
// when the call was answered here.
inline bool AnsweredWithoutAd(bool adEnable, const std::function<void(bool)>& onComplete) {
  if (GameAds::CreativeMode()) {
    if (onComplete) onComplete(true);
    return true;
  }
  if (adEnable && GameAds::NetworkReachable()) return false;
  if (onComplete) onComplete(false);
  return true;
}

}  // namespace Ombrel::Controller::detail
