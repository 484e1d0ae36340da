#pragma once
// Tuning numbers of the ads layer, in seconds of game time unless they say real time.
#include <cstdint>

namespace Ombrel::Ads {

inline constexpr float kNetworkPollSeconds = 0.5f;         // InitAd's wait for the network
inline constexpr float kPreloadStepSeconds = 1.0f;         // the in-game preload's one wait
inline constexpr double kAppOpenLifetimeSeconds = 4.0 * 3600.0;  // local date and time
inline constexpr float kAppOpenAfterStartRealSeconds = 30.0f;
inline constexpr float kAppOpenShowDelaySeconds = 0.2f;
inline constexpr int kInterForceImmediateRetries = 4;      // failures below this reload at once
inline constexpr float kInterForceRetryPauseSeconds = 20.0f;
inline constexpr float kInterForceReloadAfterCloseSeconds = 15.0f;
inline constexpr float kRewardReloadAfterCloseSeconds = 10.0f;

inline constexpr float kBannerFallbackWidth = 600.0f;
inline constexpr float kBannerFallbackHeight = 120.0f;
inline constexpr int64_t kBannerRefreshSeconds = 20;
inline constexpr int kBannerRetriesBeforePause = 10;     // the 11th failure waits the pause
inline constexpr float kBannerRetryPauseSeconds = 20.0f;  // real time
inline constexpr float kNativeRetrySeconds = 1.0f;        // real time
inline constexpr int64_t kNativeRefreshSeconds = 30;
inline constexpr int kInterNativeRetriesUntil = 5;       // the 5th counted failure stops the retries
inline constexpr int kRewardNativeRetriesUpTo = 10;      // retries while the count stays at or below this
inline constexpr float kNativeOverlayReloadAfterHide = 2.0f;

inline constexpr float kTimeShowInter = 60.0f;
inline constexpr float kTimeShowNative = 30.0f;
inline constexpr float kTimeCooldownInter = 45.0f;
inline constexpr float kCountAfterOpening = -3.0f;
inline constexpr float kRetryWhenNoneReadySeconds = 1.0f;

inline constexpr float kInterBonusCountdown = 3.0f;
inline constexpr int kInterBonusFlyAmount = 10;
inline constexpr float kNativePopupCloseCountdown = 3.0f;
inline constexpr float kNativePopupReloadAd = 30.0f;
inline constexpr float kShieldRefreshRealSeconds = 1.0f;
inline constexpr float kShieldEndAfterClose = 0.1f;
inline constexpr float kNativeCountdown = 3.0f;

}  // namespace Ombrel::Ads
