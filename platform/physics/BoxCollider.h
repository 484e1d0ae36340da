#pragma once
#include "platform/physics/Collider.h"

namespace Platform {

// An axis-aligned box in its object's space: centre and full size.
class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);  // each axis clamped to at least 0.001

  Shape DescribeShape() const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace Platform
