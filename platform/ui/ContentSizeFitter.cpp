/*
 * Measures the content on its own object once and writes the result to the axes set to
 * PreferredSize; changing a mode only marks the canvas, and the size follows when Fit runs.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  horizontal_ = mode;
  CanvasRegistry::MarkChanged(this);
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  vertical_ = mode;
  CanvasRegistry::MarkChanged(this);
}

void ContentSizeFitter::Fit() {
  auto* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return;
  Vector2 preferred;
  // A disabled group is passed over, so a Text or Image beside it decides the size; with none of
  // the three the rectangle stays as it is.
  if (auto* group = GetComponent<LayoutGroup>(); group != nullptr && group->enabled())
    preferred = group->ContentSize();
  else if (auto* text = GetComponent<Text>())
    preferred = text->preferredSize();
  else if (auto* image = GetComponent<Image>())
    preferred = image->preferredSize();
  else
    return;
  // Both axes use the one measurement taken above, before either size was written.
  if (horizontal_ == FitMode::PreferredSize)
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (vertical_ == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace Platform
