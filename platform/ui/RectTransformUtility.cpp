/*
 * Carries a screen point along a ray onto a rectangle's plane and reads the hit in world or local
 * space. Containment asks for the local point, which asks for the world point, so the null check
 * and the failure cases sit in that last step and come back as false through the others.
 * WorldToScreenPoint goes the opposite way.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
  if (rect == nullptr) return false;
  // Must come before the position and rotation are read, since a pending layout change above would
  // leave them stale.
  rect->SyncWithParents();
  Ray ray = cam != nullptr ? cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f})
                           : Ray{{screenPoint.x, screenPoint.y, -1e6f}, Vector3::forward()};
  Transform* t = rect->transform();
  Vector3 normal = t->rotation() * Vector3::forward();
  float facing = Vector3::Dot(ray.direction, normal);
  if (std::fabs(facing) < 1e-6f) return false;
  // Without a camera, an unrotated rectangle at z = 0 gives facing 1 and distance 1e6, which lands
  // at z = 0.
  float distance = Vector3::Dot(t->position() - ray.origin, normal) / facing;
  if (distance < 0.0f) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  Vector3 local = rect->transform()->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
  if (cam == nullptr) return {worldPoint.x, worldPoint.y};
  Vector3 s = cam->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

}  // namespace Platform
