/*
 * Decides whether two shapes overlap by measuring the distance between their cores, the shapes
 * without their margins. Shapes sorts the pair by convex and concave: two convex shapes are
 * compared directly, and a mesh feeds its nearby triangles through the same convex test.
 */
#include "platform/physics/TriggerOverlap.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Platform::physics_detail {

namespace {

bool Convex(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb) {
  btGjkEpaSolver2::sResults r;
  // The line between the origins starts the search; when they coincide, the x axis replaces the
  // zero vector.
  const btVector3 guess = tb.getOrigin() - ta.getOrigin();
  if (!btGjkEpaSolver2::Distance(a, ta, b, tb, guess.fuzzyZero() ? btVector3(1, 0, 0) : guess, r))
    return true;  // the cores overlap (or GJK gave up on shapes that are just touching)
  // Two spheres of radius 0.5 have points as cores and their radii as margins, so centres 0.9
  // apart overlap (0.9 <= 1). Exact touching counts too.
  return r.distance <= a->getMargin() + b->getMargin();
}

struct TriangleProbe final : btTriangleCallback {
  TriangleProbe(const btConvexShape* convex, const btTransform& convexPose, const btTransform& meshPose)
      : convex(convex), convexPose(convexPose), meshPose(meshPose) {}
  void processTriangle(btVector3* v, int, int) override {
    // The callback has no way to stop Bullet's walk over the triangles, so those after the first
    // hit are passed over here.
    if (hit) return;
    btTriangleShape triangle(v[0], v[1], v[2]);
    // With no margin of its own the triangle stays flat, and only the other shape's margin widens
    // the test.
    triangle.setMargin(0);
    hit = Convex(&triangle, meshPose, convex, convexPose);
  }
  const btConvexShape* convex;
  const btTransform& convexPose;
  const btTransform& meshPose;
  bool hit = false;
};

bool ConvexWithMesh(const btConvexShape* convex, const btTransform& tc, const btConcaveShape* mesh,
                    const btTransform& tm) {
  btVector3 lo, hi;
  // processAllTriangles expects bounds in the mesh's own space, hence the convex pose relative to
  // the mesh.
  convex->getAabb(tm.inverse() * tc, lo, hi);
  TriangleProbe probe(convex, tc, tm);
  mesh->processAllTriangles(&probe, lo, hi);
  return probe.hit;
}

}  // namespace

bool TriggerOverlap::Shapes(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                            const btTransform& tb) {
  if (a->isConvex() && b->isConvex())
    return Convex(static_cast<const btConvexShape*>(a), ta, static_cast<const btConvexShape*>(b), tb);
  if (a->isConvex() && b->isConcave())
    return ConvexWithMesh(static_cast<const btConvexShape*>(a), ta, static_cast<const btConcaveShape*>(b), tb);
  if (a->isConcave() && b->isConvex())
    return ConvexWithMesh(static_cast<const btConvexShape*>(b), tb, static_cast<const btConcaveShape*>(a), ta);
  // Two meshes, or a shape that is neither convex nor concave, count as not overlapping.
  return false;
}

}  // namespace Platform::physics_detail
