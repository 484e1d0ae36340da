#pragma once
// Tuning numbers of the user interface: the loading sequence, the catalogue, the items popup and the shop, the panel
// fades, the audio channels, the fly-to-counter effect and the HUD's timers.
namespace Ombrel::UI::Tuning {

// Loading screen: the bar's length in game seconds at factor 1, and the factors a held launch interstitial and
// creative mode set. The launch-interstitial wait looks every second, first after two.
inline constexpr float kLoadingSeconds = 15.0f;
inline constexpr float kLoadingSpeedInterstitial = 15.0f;
inline constexpr float kLoadingSpeedCreative = 30.0f;
inline constexpr float kInterstitialWaitStep = 1.0f;

// Panels fade in and out over this many seconds of real time.
inline constexpr float kPanelFadeSeconds = 0.3f;

}  // namespace Ombrel::UI::Tuning
