#pragma once
// A UI element built in code whose rectangle covers given screen pixels, whatever its parent's place.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rect.h"
#include "platform/ui/RectTransform.h"

namespace TestSupport {

// An element under `parent` (itself a UI element) covering `r` on the screen (pixels from the bottom left).
inline Platform::RectTransform* ScreenBox(const std::string& name, Platform::Component* parent, Platform::Rect r) {
  auto* rt = Platform::RectTransform::Create(name, parent->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta(r.size());
  Platform::Vector3 corners[4];
  parent->gameObject()->GetComponent<Platform::RectTransform>()->GetWorldCorners(corners);
  rt->SetAnchoredPosition(r.position() - Platform::Vector2{corners[0].x, corners[0].y});
  return rt;
}

}  // namespace TestSupport
