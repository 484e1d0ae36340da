#pragma once
// What a navigation mesh is built from, all in world space (metres, y up):
//   - triangles: `vertices` and `indices` (three per triangle). A triangle (a, b, c) faces along
//     Cross(b - a, c - a), which in this engine's left-handed frame means clockwise seen from its open side: a floor's
//     top seen from above. Surfaces facing up no steeper than the agent's slope are walkable; everything else (walls,
//     undersides) is solid. `areas` gives each triangle an area index 0..15 (kWalkable when empty); kNotWalkable makes
//     it solid whatever its slope. Voxel faces go in as they are; faces between two solid voxels are best left out.
//   - obstacle boxes: oriented boxes of static colliders (walls, houses, fences). A box is solid from its bottom to
//     its top in every grid cell it overlaps; nothing is walkable inside or on it, except where a triangle's walkable
//     top lies exactly at its top. Mesh edges may graze a turned box's corner by a few centimetres.
// Bad triangles (index out of range, a non-finite corner) and bad boxes are skipped with one log line each kind.
#include <cstdint>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class NavMeshBuildInput {
 public:
  static constexpr uint8_t kWalkable = 0;
  static constexpr uint8_t kNotWalkable = 1;

  struct Box {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
  };

  std::vector<Vector3> vertices;
  std::vector<int> indices;
  std::vector<uint8_t> areas;  // one per triangle, or empty
  std::vector<Box> obstacles;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, uint8_t area = kWalkable);
  // Two triangles (a, b, c) and (a, c, d): give the corners in order around the face, clockwise seen from outside.
  void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, uint8_t area = kWalkable);
  void AddObstacle(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity());
};

}  // namespace Platform
