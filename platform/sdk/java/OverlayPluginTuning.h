#pragma once
// Look of the native-overlay plugin stand-in's placeholder.
namespace Platform::Sdk::OverlayPluginTuning {

// Full-screen overlays lie above every game canvas and the ad network's placeholder (32000); a banner lies above the
// game but under both, so a full-screen ad is never drawn beneath it.
inline constexpr int kSortingOrder = 32100;
inline constexpr int kBannerSortingOrder = 31900;
inline constexpr float kCloseSize = 64.0f;    // pixels, square
inline constexpr float kLabelSize = 22.0f;

}  // namespace Platform::Sdk::OverlayPluginTuning
