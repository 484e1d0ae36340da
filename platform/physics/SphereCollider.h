#pragma once
#include "platform/physics/Collider.h"

namespace Platform {

// A sphere in its object's space; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);  // clamped to at least 0.001

  Shape DescribeShape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace Platform
