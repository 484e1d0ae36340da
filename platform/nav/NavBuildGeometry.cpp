/*
 * Turns the raw build input into the flat arrays that every tile reads, dropping what cannot be
 * used. All vertices are copied, so the original indices stay valid, while triangles and boxes are
 * checked one at a time. What survives from both widens a single bounding box, from which the
 * builder later lays out its tile grid. Faults are counted inside the loops and logged after them,
 * so a broken model gives a few lines instead of thousands.
 */
#include "platform/nav/NavBuildGeometry.h"

#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Log.h"
#include "platform/nav/NavTuning.h"

namespace Platform {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

void ReportSkipped(int count, const char* what) {
  if (count > 0) Log::Warning("NavMeshBuilder: skipped " + std::to_string(count) + " " + what);
}

// Walkable surfaces face up within the slope; anything else (walls, undersides, slivers) only blocks.
bool FacesUpWithin(Vector3 a, Vector3 b, Vector3 c, float minNormalY) {
  // The cross product points along the face and its length is twice the area, so n.y / length is
  // the cosine of the slope. Corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0), a flat floor. The
  // length test comes first so that a collapsed triangle never divides by zero.
  const Vector3 n = Vector3::Cross(b - a, c - a);
  const float length = n.magnitude();
  return length > 1e-12f && n.y / length > minNormalY;
}

class BoundsAccumulator {
 public:
  void Add(Vector3 p) {
    min_ = Vector3::Min(min_, p);
    max_ = Vector3::Max(max_, p);
  }
  Vector3 min() const { return min_; }
  Vector3 max() const { return max_; }

 private:
  // Starts inside out, so the first point added sets both ends. With nothing added the bounds stay
  // inverted, and callers must test for empty geometry before using them.
  static constexpr float kBig = std::numeric_limits<float>::max();
  Vector3 min_{kBig, kBig, kBig};
  Vector3 max_{-kBig, -kBig, -kBig};
};

}  // namespace

NavBuildGeometry NavBuildGeometry::Prepare(const NavMeshBuildInput& input, float walkableSlopeDegrees) {
  NavBuildGeometry g;
  BoundsAccumulator bounds;
  const float minNormalY = std::cos(walkableSlopeDegrees * 3.14159265f / 180.0f);
  const int vertexCount = static_cast<int>(input.vertices.size());
  const int triangleCount = input.triangleCount();
  const bool useAreas = !input.areas.empty();
  if (useAreas && static_cast<int>(input.areas.size()) != triangleCount) {
    Log::Warning("NavMeshBuilder: " + std::to_string(input.areas.size()) + " areas for " +
                 std::to_string(triangleCount) + " triangles; every triangle is taken as walkable");
  }
  // A list of the wrong length cannot be paired with triangles, so it is ignored as a whole.
  const bool areasMatch = useAreas && static_cast<int>(input.areas.size()) == triangleCount;

  g.verts.reserve(input.vertices.size() * 3);
  for (const Vector3& v : input.vertices) g.verts.insert(g.verts.end(), {v.x, v.y, v.z});
  g.tris.reserve(static_cast<size_t>(triangleCount) * 3);
  g.areas.reserve(static_cast<size_t>(triangleCount));

  int badIndex = 0, badVertex = 0, badArea = 0;
  for (int t = 0; t < triangleCount; ++t) {
    const int* idx = &input.indices[static_cast<size_t>(t) * 3];
    // Has to run before the corners are read, since these indices go straight into the vertex
    // array.
    if (std::any_of(idx, idx + 3, [&](int i) { return i < 0 || i >= vertexCount; })) {
      ++badIndex;
      continue;
    }
    const Vector3 a = input.vertices[idx[0]], b = input.vertices[idx[1]], c = input.vertices[idx[2]];
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c)) {
      ++badVertex;
      continue;
    }
    int area = areasMatch ? input.areas[static_cast<size_t>(t)] : NavMeshBuildInput::kWalkable;
    if (area >= NavTuning::kAreaCount) {
      ++badArea;
      area = NavMeshBuildInput::kWalkable;
    }
    const bool walkable = area != NavMeshBuildInput::kNotWalkable && FacesUpWithin(a, b, c, minNormalY);
    g.tris.insert(g.tris.end(), {idx[0], idx[1], idx[2]});
    // Recast keeps 0 for solid, so areas move up by one: area 0 is stored as 1 and area 15 as 16.
    g.areas.push_back(walkable ? static_cast<unsigned char>(area + 1) : static_cast<unsigned char>(RC_NULL_AREA));
    // Solid triangles widen the bounds too, because walls must lie inside the grid to block
    // anything.
    bounds.Add(a);
    bounds.Add(b);
    bounds.Add(c);
  }
  ReportSkipped(badIndex, "triangles with a vertex index out of range");
  ReportSkipped(badVertex, "triangles with a non-finite corner");
  if (badArea > 0) {
    Log::Warning("NavMeshBuilder: " + std::to_string(badArea) + " triangles had an area above 15; taken as walkable");
  }

  int badBox = 0;
  for (const NavMeshBuildInput::Box& box : input.obstacles) {
    const Vector3 half{std::fabs(box.halfExtents.x), std::fabs(box.halfExtents.y), std::fabs(box.halfExtents.z)};
    const Quaternion rotation = box.rotation.normalized();
    if (!IsFinite(box.center) || !IsFinite(half) || !IsFinite(rotation)) {
      ++badBox;
      continue;
    }
    // The bounds start as a point at the centre, which is inside the box, and grow over the turned
    // corners.
    NavObstacle o{box.center, half, Quaternion::Inverse(rotation), box.center, box.center};
    for (int corner = 0; corner < 8; ++corner) {
      // Bits 0, 1 and 2 of the corner number choose the sign on x, y and z; corner 5 is (+x, -y,
      // +z).
      const Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
      const Vector3 p = box.center + rotation * local;
      o.boundsMin = Vector3::Min(o.boundsMin, p);
      o.boundsMax = Vector3::Max(o.boundsMax, p);
    }
    bounds.Add(o.boundsMin);
    bounds.Add(o.boundsMax);
    g.obstacles.push_back(o);
  }
  ReportSkipped(badBox, "obstacle boxes with a non-finite centre, size or rotation");

  g.boundsMin = bounds.min();
  g.boundsMax = bounds.max();
  return g;
}

}  // namespace Platform
