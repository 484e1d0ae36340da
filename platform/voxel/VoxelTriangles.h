#pragma once
// A plain triangle list taken from the painted world, for the navigation-mesh builder: vertices in the environment's
// space (world space for an environment at the origin), three indices per triangle, and a flag per triangle that is
// set for the top face of a walkable voxel. Winding as in ChunkGeometry (the cross product points out of the solid).
#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"

namespace Platform {

struct VoxelTriangles {
  std::vector<Vector3> vertices;
  std::vector<int32_t> indices;
  std::vector<uint8_t> walkable;  // one per triangle: 1 = top face of a walkable voxel

  size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace Platform
