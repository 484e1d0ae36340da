#pragma once
// Internal to platform/physics: turns a collider's shape description into a Bullet shape, its size scaled by the
// object's lossy scale. The result owns everything the shape points at.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btTransform.h>

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace Platform::physics_detail {

struct BuiltShape {
  // Declared so that the shape goes first, then the mesh interface, then the arrays it reads.
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::unique_ptr<btCollisionShape> shape;          // nullptr: nothing to collide with (an empty mesh)
  btTransform offset = btTransform::getIdentity();  // from the collider's transform to the shape
};

class ShapeFactory {
 public:
  static BuiltShape Build(const Collider::Shape& shape, Vector3 lossyScale);
};

}  // namespace Platform::physics_detail
