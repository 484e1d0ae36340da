#pragma once
// Sizes its object's rectangle to what its content prefers, per axis: a LayoutGroup's content on the same object, or
// else a Text's preferred size, or else an Image's sprite size. Acts when layouts are rebuilt (before the object's
// own layout group arranges its children), keeping the anchors and changing the size around the pivot.
#include "platform/engine/Behaviour.h"

namespace Platform {

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit() const { return horizontal_; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return vertical_; }
  void SetVerticalFit(FitMode mode);

  void Fit();

 private:
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Platform
