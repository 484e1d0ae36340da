/*
 * A graphic's geometry all comes from its RectTransform: waking ensures one exists, and
 * rectTransform() ensures it again on each call, so HitLocal need not test for null.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

RectTransform* Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::HitLocal(Vector2 localPoint) const { return rectTransform()->rect().Contains(localPoint); }

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

}  // namespace Platform
