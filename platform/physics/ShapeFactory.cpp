/*
 * Turns a collider's shape description into a Bullet shape with the object's scale already worked
 * into its dimensions. Build picks the shape by kind and puts the scaled center into an offset,
 * which callers multiply onto the collider's pose from the right. Boxes, spheres and capsules use
 * the absolute scale, while a mesh takes the signed one, so a mirrored object gets mirrored
 * vertices.
 */
#include "platform/physics/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace Platform::physics_detail {

namespace {

// Lower bound for radii and box half extents, so a collider scaled to zero on an axis still has
// some thickness.
constexpr float kMinExtent = 0.0005f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(float a, float b, float c) { return std::max(a, std::max(b, c)); }

std::unique_ptr<btCollisionShape> BuildCapsule(const Collider::Shape& s, Vector3 scale) {
  // Direction 0 is x, 2 is z and anything else counts as y. The length follows the scale along
  // that axis, the radius the larger scale of the other two.
  const float axisScale = s.direction == 0 ? scale.x : (s.direction == 2 ? scale.z : scale.y);
  const float sideScale = s.direction == 0
                              ? std::max(scale.y, scale.z)
                              : (s.direction == 2 ? std::max(scale.x, scale.y) : std::max(scale.x, scale.z));
  const float radius = std::max(kMinExtent, s.radius * sideScale);
  // Bullet's capsule height spans only the part between the cap centres, so both caps come off the
  // total: height 2 with radius 0.5 leaves 1. A height below the diameter leaves 0, a plain
  // sphere.
  const float cylinder = std::max(0.0f, s.height * axisScale - 2.0f * radius);
  if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
  if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void BuildMesh(const Collider::Shape& s, Vector3 scale, BuiltShape& out) {
  if (s.vertices == nullptr || s.indices == nullptr) return;
  const auto& v = *s.vertices;
  const auto& idx = *s.indices;
  const size_t triangles = idx.size() / 3;
  // out.shape stays null here, which Attach takes as nothing to add to the world.
  if (triangles == 0 || v.empty()) return;
  out.vertices.reserve(v.size() * 3);
  for (const Vector3& p : v) {
    out.vertices.push_back(p.x * scale.x);
    out.vertices.push_back(p.y * scale.y);
    out.vertices.push_back(p.z * scale.z);
  }
  // An index outside the vertex list would make Bullet read past the array; such a triangle becomes a point.
  out.indices.reserve(triangles * 3);
  for (size_t i = 0; i < triangles * 3; ++i) {
    const int32_t k = idx[i];
    out.indices.push_back(k >= 0 && static_cast<size_t>(k) < v.size() ? k : 0);
  }
  // The vertex array keeps raw pointers into both vectors, so they must be completely filled by
  // now and must not grow later. Moving the BuiltShape is fine, since a moved vector keeps its
  // buffer.
  out.mesh = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(triangles), out.indices.data(),
                                                          static_cast<int>(3 * sizeof(int)), static_cast<int>(v.size()),
                                                          out.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
}

}  // namespace

BuiltShape ShapeFactory::Build(const Collider::Shape& s, Vector3 lossyScale) {
  BuiltShape out;
  const Vector3 scale = Abs(lossyScale);
  out.offset.setOrigin(ToBt(Vector3::Scale(s.center, lossyScale)));
  switch (s.kind) {
    case Collider::ShapeKind::Box: {
      // A size of (2, 1, 0) at scale 1 gives half extents (1, 0.5, 0), and the clamp then lifts
      // the last one to 0.0005.
      Vector3 half = Vector3::Scale(Abs(s.size), scale) * 0.5f;
      half = Vector3::Max(half, {kMinExtent, kMinExtent, kMinExtent});
      out.shape = std::make_unique<btBoxShape>(ToBt(half));
      break;
    }
    case Collider::ShapeKind::Sphere:
      out.shape = std::make_unique<btSphereShape>(std::max(kMinExtent, s.radius * MaxOf(scale.x, scale.y, scale.z)));
      break;
    case Collider::ShapeKind::Capsule:
      out.shape = BuildCapsule(s, scale);
      break;
    case Collider::ShapeKind::Mesh:
      out.offset = btTransform::getIdentity();
      BuildMesh(s, lossyScale, out);
      break;
  }
  return out;
}

}  // namespace Platform::physics_detail
