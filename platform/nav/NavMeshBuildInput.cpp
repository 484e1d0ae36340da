/*
 * Appends triangles, quads and boxes to the input lists, giving each face its own vertices and
 * keeping the areas in step with the triangles.
 */
#include "platform/nav/NavMeshBuildInput.h"

namespace Platform {

void NavMeshBuildInput::AddTriangle(Vector3 a, Vector3 b, Vector3 c, uint8_t area) {
  // Keep the area list parallel to the triangles once anyone uses a non-default area.
  if (areas.empty() && area != kWalkable) areas.assign(indices.size() / 3, kWalkable);
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  indices.insert(indices.end(), {base, base + 1, base + 2});
  if (!areas.empty()) areas.push_back(area);
}

void NavMeshBuildInput::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, uint8_t area) {
  // Must precede the index insert, since it counts the triangles already held: after two default
  // triangles, a first quad of area 3 gives areas {0, 0, 3, 3}.
  if (areas.empty() && area != kWalkable) areas.assign(indices.size() / 3, kWalkable);
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  if (!areas.empty()) areas.insert(areas.end(), {area, area});
}

void NavMeshBuildInput::AddObstacle(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
  obstacles.push_back({center, halfExtents, rotation});
}

}  // namespace Platform
