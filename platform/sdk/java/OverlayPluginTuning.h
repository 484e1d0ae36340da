#pragma once
// Look of the native-overlay plugin stand-in's placeholder.
namespace Platform::Sdk::OverlayPluginTuning {

inline constexpr int kSortingOrder = 32100;  // above every game canvas and the ad network's placeholder
inline constexpr float kCloseSize = 64.0f;    // pixels, square
inline constexpr float kLabelSize = 22.0f;

}  // namespace Platform::Sdk::OverlayPluginTuning
