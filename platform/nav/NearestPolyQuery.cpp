#include "platform/nav/NearestPolyQuery.h"

#include <DetourStatus.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

// Room for rounding: Detour's nearest points are sums and lerps of box corners, off by far less than this.
constexpr float kSlack = 0.01f;  // m

// How far `v` lies outside [lo, hi], less the slack, never below 0.
float Outside(float v, float lo, float hi) {
  const float gap = v < lo ? lo - v : (v > hi ? v - hi : 0.0f);
  return std::max(0.0f, gap - kSlack);
}

}  // namespace

NearestPolyQuery::NearestPolyQuery(const dtNavMeshQuery& query, const NavPolyBounds& bounds)
    : query_(query), bounds_(bounds) {}

void NearestPolyQuery::process(const dtMeshTile* tile, dtPoly** /*polys*/, dtPolyRef* refs, int count) {
  const dtNavMesh& mesh = *query_.getAttachedNavMesh();
  for (int i = 0; i < count; ++i) {
    const NavPolyBounds::Box* box = bounds_.Find(mesh, refs[i]);
    candidates_.push_back(
        {refs[i], tile->header->walkableClimb, static_cast<int>(candidates_.size()), LowerBound(box)});
  }
}

// Off the polygon the distance is to its surface, inside the 3D box; over it, the height gap beyond the climb. A point
// can only be over the polygon inside the corners' box across.
float NearestPolyQuery::LowerBound(const NavPolyBounds::Box* box) const {
  if (box == nullptr || box->measureAlways) return 0.0f;
  const float* p = center_;
  const float dx = Outside(p[0], box->min[0], box->max[0]);
  const float dy = Outside(p[1], box->min[1], box->max[1]);
  const float dz = Outside(p[2], box->min[2], box->max[2]);
  const float offPolygon = dx * dx + dy * dy + dz * dz;
  const bool mayBeOver = Outside(p[0], box->overMin[0], box->overMax[0]) == 0.0f &&
                         Outside(p[2], box->overMin[1], box->overMax[1]) == 0.0f;
  if (!mayBeOver) return offPolygon;
  const float climbed = std::max(0.0f, dy - box->climb);
  return std::min(offPolygon, climbed * climbed);
}

// Detour's own measure, step by step, so equal inputs give equal floats.
float NearestPolyQuery::Distance(const Candidate& candidate, float point[3]) const {
  bool over = false;
  query_.closestPointOnPoly(candidate.ref, center_, point, &over);
  const float diff[3] = {center_[0] - point[0], center_[1] - point[1], center_[2] - point[2]};
  if (!over) return diff[0] * diff[0] + diff[1] * diff[1] + diff[2] * diff[2];
  const float d = std::fabs(diff[1]) - candidate.climb;
  return d > 0 ? d * d : 0;
}

dtStatus NearestPolyQuery::Find(const float* center, const float* halfExtents, const dtQueryFilter& filter,
                                dtPolyRef& ref, float* nearest) {
  ref = 0;
  center_ = center;
  candidates_.clear();
  const dtStatus status = query_.queryPolygons(center, halfExtents, &filter, this);
  if (dtStatusFailed(status)) return status;
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    return a.bound != b.bound ? a.bound < b.bound : a.order < b.order;
  });
  float best = std::numeric_limits<float>::max();
  int bestOrder = std::numeric_limits<int>::max();
  float bestPoint[3] = {0.0f, 0.0f, 0.0f};
  for (const Candidate& c : candidates_) {
    if (c.bound > best) break;                           // every later bound is as large
    if (c.bound == best && c.order > bestOrder) continue;  // at best a tie, and Detour met the best first
    float point[3];
    const float d = Distance(c, point);
    if (d > best || (d == best && c.order > bestOrder)) continue;
    best = d;
    bestOrder = c.order;
    ref = c.ref;
    std::copy(point, point + 3, bestPoint);
  }
  if (ref != 0 && nearest != nullptr) std::copy(bestPoint, bestPoint + 3, nearest);
  return DT_SUCCESS;
}

}  // namespace Platform
