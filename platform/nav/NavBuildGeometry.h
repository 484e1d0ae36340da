#pragma once
// Inside platform/nav only: the build input checked and laid out the way Recast reads it, shared by every tile.
// Triangles carry Recast area ids (0 solid, area + 1 walkable); obstacles carry their inverse rotation and bounds.
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshBuildInput.h"

namespace Platform {

struct NavObstacle {
  Vector3 center;
  Vector3 halfExtents;
  Quaternion toLocal;
  Vector3 boundsMin;
  Vector3 boundsMax;
};

class NavBuildGeometry {
 public:
  // Skips bad triangles and boxes, one log line for each kind of fault found.
  static NavBuildGeometry Prepare(const NavMeshBuildInput& input, float walkableSlopeDegrees);

  bool empty() const { return tris.empty() && obstacles.empty(); }
  int triangleCount() const { return static_cast<int>(tris.size() / 3); }
  const float* vertex(int index) const { return &verts[static_cast<size_t>(index) * 3]; }

  std::vector<float> verts;           // x, y, z per vertex
  std::vector<int> tris;              // three vertex indices per triangle
  std::vector<unsigned char> areas;   // Recast area id per triangle
  std::vector<NavObstacle> obstacles;
  Vector3 boundsMin;
  Vector3 boundsMax;
};

}  // namespace Platform
