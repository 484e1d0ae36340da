#include "platform/nav/DetourPathQuery.h"

#include <DetourStatus.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/nav/DetourMesh.h"
#include "platform/nav/NavTuning.h"

namespace Platform {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Point {
  float v[3];
};

Point ToPoint(Vector3 p) { return {{p.x, p.y, p.z}}; }

// Logs a Detour failure the first time its kind shows up on this mesh; a walker repeats its query every step.
void ReportFailure(DetourMesh& mesh, dtStatus status, const char* step) {
  const unsigned int kind = (status & DT_STATUS_DETAIL_MASK) | 0x1000000u;  // the extra bit stands for "no detail"
  if ((mesh.reportedFailures & kind) == kind) return;
  mesh.reportedFailures |= kind;
  char text[160];
  std::snprintf(text, sizeof text, "NavMesh.CalculatePath: Detour failed while %s (status 0x%08x)", step, status);
  Log::Warning(text);
}

// The nearest polygon to `p` that passes the filter, and the nearest point on it. 0 when that point lies outside the
// search box.
dtPolyRef FindNearest(DetourMesh& mesh, const dtQueryFilter& filter, const Point& p, Point& onMesh, bool& failed) {
  static constexpr float kExtents[3] = {NavTuning::kQueryHalfExtentXZ, NavTuning::kQueryHalfExtentY,
                                        NavTuning::kQueryHalfExtentXZ};
  dtPolyRef ref = 0;
  const dtStatus status = mesh.query->findNearestPoly(p.v, kExtents, &filter, &ref, onMesh.v);
  if (dtStatusFailed(status)) {
    ReportFailure(mesh, status, "finding the nearest polygon");
    failed = true;
    return 0;
  }
  // Detour picks among polygons whose bounds reach the search box; a large polygon's nearest point can lie beyond.
  for (int axis = 0; axis < 3; ++axis)
    if (ref != 0 && std::fabs(onMesh.v[axis] - p.v[axis]) > kExtents[axis]) return 0;
  return ref;
}

}  // namespace

bool DetourPathQuery::Calculate(DetourMesh& mesh, Vector3 start, Vector3 end, int areaMask, NavMeshPath& path) {
  path.ClearCorners();
  if (!mesh.query || !IsFinite(start) || !IsFinite(end)) return false;

  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
  filter.setExcludeFlags(0);

  bool failed = false;
  Point startOnMesh{}, endOnMesh{};
  const dtPolyRef startRef = FindNearest(mesh, filter, ToPoint(start), startOnMesh, failed);
  const dtPolyRef endRef = failed ? 0 : FindNearest(mesh, filter, ToPoint(end), endOnMesh, failed);
  if (startRef == 0 || endRef == 0) return false;  // off the mesh, or outside the mask: an ordinary answer

  std::array<dtPolyRef, NavTuning::kMaxPathPolygons> corridor{};
  int corridorSize = 0;
  dtStatus status = mesh.query->findPath(startRef, endRef, startOnMesh.v, endOnMesh.v, &filter, corridor.data(),
                                         &corridorSize, static_cast<int>(corridor.size()));
  if (dtStatusFailed(status) || corridorSize <= 0) {
    ReportFailure(mesh, status, "searching the polygon corridor");
    return false;
  }
  // Out of search nodes or corridor room also ends short of the goal; Detour marks those partial as well.
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || corridor[corridorSize - 1] != endRef;

  Point goal = endOnMesh;
  if (partial) {
    status = mesh.query->closestPointOnPoly(corridor[corridorSize - 1], endOnMesh.v, goal.v, nullptr);
    if (dtStatusFailed(status)) {
      ReportFailure(mesh, status, "clamping a partial path's end");
      return false;
    }
  }

  std::array<float, NavTuning::kMaxPathCorners * 3> points{};
  std::array<unsigned char, NavTuning::kMaxPathCorners> flags{};
  std::array<dtPolyRef, NavTuning::kMaxPathCorners> refs{};
  int cornerCount = 0;
  status = mesh.query->findStraightPath(startOnMesh.v, goal.v, corridor.data(), corridorSize, points.data(),
                                        flags.data(), refs.data(), &cornerCount, NavTuning::kMaxPathCorners);
  if (dtStatusFailed(status) || cornerCount <= 0) {
    ReportFailure(mesh, status, "finding the path's corners");
    return false;
  }
  // Too many corners to hold: the path stops at the last one kept, short of the goal.
  if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) partial = true;

  path.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

}  // namespace Platform
