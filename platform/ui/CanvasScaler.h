#pragma once
// How an overlay canvas scales to the screen. ConstantPixelSize: one canvas unit is scaleFactor pixels.
// ScaleWithScreenSize: the canvas is laid out at referenceResolution and scaled to the screen by
//   MatchWidthOrHeight: s = 2 ^ lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight)  (0: width, 1: height;
//                       the blend is in log space, so halfway between a 2x and a 0.5x fit gives 1x)
//   Expand:             s = min(w / refW, h / refH)  (the whole reference area stays visible)
//   Shrink:             s = max(w / refW, h / refH)  (the reference area fills the screen)
// Setters clamp (match to [0, 1], factors and resolutions to positive values) and re-place the canvas at once.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"

namespace Platform {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode mode);
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  // Pixels per canvas unit on a screen of this size.
  float ScaleFor(Vector2 screenSize) const;

  void OnEnable() override { RefreshCanvas(); }
  void OnDisable() override { RefreshCanvas(); }

 private:
  void RefreshCanvas();

  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 reference_{800.0f, 600.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
};

}  // namespace Platform
