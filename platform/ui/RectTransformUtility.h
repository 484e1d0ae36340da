#pragma once
// Conversions between screen points (pixels, origin bottom left) and UI rectangles. `cam` is the camera that sees the
// rectangle's canvas: nullptr for an overlay canvas, whose world units are screen pixels; a world-space canvas needs
// its camera. Containment is half-open, as Rect::Contains: the left and bottom edges belong to the rectangle, the
// right and top edges do not. A screen point is carried along the camera's ray (or, without a camera, straight along
// +z) onto the rectangle's plane; the conversions fail (false) when the ray runs parallel to that plane or points
// away.
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam);
  static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
};

}  // namespace Platform
