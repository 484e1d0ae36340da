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

// Room on top of the slack when deciding who may be a rival: a bound can round to 0 a hair beyond its slack.
constexpr float kRivalMargin = 0.05f;  // m

// Where a point at distance 0 from the polygon can stand: over its surface within the climb, or on its edge.
struct Reach {
  float min[3], max[3];
};

Reach ZeroReach(const NavPolyBounds::Box& box) {
  const float across = kSlack + kRivalMargin, up = box.climb + kSlack + kRivalMargin;
  return {{box.min[0] - across, box.min[1] - up, box.min[2] - across},
          {box.max[0] + across, box.max[1] + up, box.max[2] + across}};
}

bool Overlap(const Reach& a, const Reach& b) {
  for (int axis = 0; axis < 3; ++axis)
    if (a.min[axis] > b.max[axis] || b.min[axis] > a.max[axis]) return false;
  return true;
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

const std::vector<int>& NearestPolyQuery::Rivals(int index) {
  if (rivalsTaken_.size() != static_cast<size_t>(bounds_.size())) {
    rivalsTaken_.assign(static_cast<size_t>(bounds_.size()), false);
    rivals_.assign(static_cast<size_t>(bounds_.size()), {});
  }
  std::vector<int>& rivals = rivals_[static_cast<size_t>(index)];
  if (rivalsTaken_[static_cast<size_t>(index)]) return rivals;
  rivalsTaken_[static_cast<size_t>(index)] = true;
  const Reach reach = ZeroReach(bounds_.At(index));
  for (int other = 0; other < bounds_.size(); ++other) {
    const NavPolyBounds::Box& box = bounds_.At(other);
    if (other != index && (box.measureAlways || Overlap(reach, ZeroReach(box)))) rivals.push_back(other);
  }
  return rivals;
}

bool NearestPolyQuery::Confirms(dtPolyRef guess, const float* halfExtents, const dtQueryFilter& filter,
                                float point[3]) {
  const dtNavMesh& mesh = *query_.getAttachedNavMesh();
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (guess == 0 || dtStatusFailed(mesh.getTileAndPolyByRef(guess, &tile, &poly))) return false;
  // The default filter's rule (its test is not exported): some included flag and no excluded one.
  if ((poly->flags & filter.getIncludeFlags()) == 0 || (poly->flags & filter.getExcludeFlags()) != 0) return false;
  const int index = bounds_.IndexOf(mesh, guess);
  if (index < 0 || bounds_.At(index).measureAlways || bounds_.At(index).ref != guess) return false;
  const NavPolyBounds::Box& box = bounds_.At(index);
  // Over the polygon within the climb, its surface lies inside the search box only when the box reaches further.
  if (!(box.climb < halfExtents[1]) || !(halfExtents[0] > 0.0f) || !(halfExtents[2] > 0.0f)) return false;
  if (Distance({guess, box.climb, 0, 0.0f}, point) != 0.0f) return false;
  for (int rival : Rivals(index)) {
    const NavPolyBounds::Box& other = bounds_.At(rival);
    if (LowerBound(&other) > 0.0f) continue;
    float on[3];
    if (Distance({other.ref, other.climb, 0, 0.0f}, on) == 0.0f) return false;  // a tie: Detour's order decides
  }
  return true;
}

dtStatus NearestPolyQuery::Find(const float* center, const float* halfExtents, const dtQueryFilter& filter,
                                dtPolyRef& ref, float* nearest, dtPolyRef guess) {
  ref = 0;
  center_ = center;
  float guessPoint[3];
  if (Confirms(guess, halfExtents, filter, guessPoint)) {
    ref = guess;
    ++confirmedGuesses_;
    if (nearest != nullptr) std::copy(guessPoint, guessPoint + 3, nearest);
    return DT_SUCCESS;
  }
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
