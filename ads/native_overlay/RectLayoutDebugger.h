#pragma once
// Development aid: logs where a UI element lies on the screen and whether a native overlay placed on it would fit.
// At its first frame it inspects targetRect (its own RectTransform when none is set) and, with logOnStart, writes the
// report: screen and safe area; the element's name, anchored position, size, pivot and anchors; its world corners in
// screen space (bottom-left, top-left, top-right, bottom-right); the screen rectangle (bottom-left origin) and the
// same rectangle with a top-left origin as the kit's PositionAndSize gives it to the plugin. Then one warning per
// edge the rectangle crosses (or one line that it lies within the screen), a warning below 50 pixels of width or
// height, one for an inactive object, and the nearest canvas with its render mode (or a warning that there is none).
// drawGizmos is kept for scenes that set it: outlines need an editor's scene view, which this engine does not have.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

namespace Zelto::Monetize::Ads {

class RectLayoutDebugger : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::RectTransform> targetRect;
  bool logOnStart = true;
  bool drawGizmos = true;

  void Start() override;
  void LogRectLayoutInfo() const;

 private:
  void LogBoundsWarnings(const Platform::Rect& screenRect, float topLeftY) const;
  void LogContext(const Platform::RectTransform& target, const Platform::Rect& screenRect) const;
};

}  // namespace Zelto::Monetize::Ads
