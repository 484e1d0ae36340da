/*
 * Owns the triangle mesh and lends it to the physics shape by pointer, so SetMesh must end in a
 * rebuild.
 */
#include "platform/physics/MeshCollider.h"

namespace Platform {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  RebuildInWorld();
}

Collider::Shape MeshCollider::DescribeShape() const {
  Shape s;
  s.kind = ShapeKind::Mesh;
  s.vertices = &vertices_;
  s.indices = &indices_;
  return s;
}

}  // namespace Platform
