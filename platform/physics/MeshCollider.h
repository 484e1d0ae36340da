#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace Platform {

// A static triangle mesh in its object's space (three indices per triangle). It never attaches to a Rigidbody, so it
// only touches bodies and triggers that move. Ray casts only see a triangle from its front: the side that
// Vector3::Cross(b - a, c - a) points to. An empty mesh takes no part in physics.
class MeshCollider : public Collider {
 public:
  void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int32_t>& indices() const { return indices_; }
  size_t triangleCount() const { return indices_.size() / 3; }

  Shape DescribeShape() const override;
  bool CanAttachToBody() const override { return false; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int32_t> indices_;
};

}  // namespace Platform
