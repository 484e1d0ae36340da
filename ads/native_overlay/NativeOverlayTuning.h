#pragma once
// Defaults of the native-overlay kit.
#include <cstdint>

namespace Zelto::Monetize::Ads::NativeOverlayTuning {

inline constexpr int64_t kBuilderRefreshSeconds = 30;  // a builder's options start with this refresh ...
inline constexpr bool kBuilderMuted = true;            // ... and muted media
inline constexpr float kSmallestAdSide = 50.0f;        // pixels; the layout debugger warns below it

}  // namespace Zelto::Monetize::Ads::NativeOverlayTuning
