/*
 * Turns a screen size into pixels per canvas unit and has the canvas on the same object refreshed
 * whenever a setting changes. The setters keep the scale factor and reference size above zero,
 * which ScaleFor relies on for its divisions and logarithms.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/ui/Canvas.h"

namespace Platform {

namespace {
constexpr float kMinimum = 1e-4f;
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  RefreshCanvas();
}
void CanvasScaler::SetScaleFactor(float factor) {
  scaleFactor_ = std::max(factor, kMinimum);
  RefreshCanvas();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
  reference_ = {std::max(r.x, 1.0f), std::max(r.y, 1.0f)};
  RefreshCanvas();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  matchMode_ = mode;
  RefreshCanvas();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
  RefreshCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  // A screen side below 1 counts as 1, so a zero-sized screen still gives a finite log2 below.
  float fitWidth = std::max(screen.x, 1.0f) / reference_.x;
  float fitHeight = std::max(screen.y, 1.0f) / reference_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand: return std::min(fitWidth, fitHeight);
    case ScreenMatchMode::Shrink: return std::max(fitWidth, fitHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // With reference 800x600, screen 1600x600 and match 0.5, the fits are 2 and 1, their logs 1 and
  // 0, the blend 0.5 and the scale about 1.41.
  float logScale = Mathf::LerpUnclamped(std::log2(fitWidth), std::log2(fitHeight), match_);
  return std::pow(2.0f, logScale);
}

void CanvasScaler::RefreshCanvas() {
  // Lets the setters run before the component is on an object.
  if (gameObject() == nullptr) return;
  if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace Platform
