#pragma once
#include "platform/physics/Collider.h"

namespace Platform {

// A capsule along one axis of its object (direction 0 x, 1 y, 2 z); height is end to end, caps included, and never
// less than the diameter.
class CapsuleCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);  // clamped to at least 0.001
  float height() const { return height_; }
  void SetHeight(float height);  // clamped to at least 0
  int direction() const { return direction_; }
  void SetDirection(int direction);  // clamped to 0..2

  Shape DescribeShape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace Platform
