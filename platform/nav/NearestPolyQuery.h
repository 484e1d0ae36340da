#pragma once
// Inside platform/nav only: Detour's nearest-polygon answer, found with fewer polygons measured. Detour measures every
// polygon in the search box and keeps the first one with the smallest distance (a point over a polygon and within the
// walkable climb of it counts as distance 0). This asks Detour for the same polygons in the same order and measures
// them the same way, but first orders them by a lower bound of that distance taken from their boxes (NavPolyBounds),
// and skips a polygon once its bound shows it can neither beat the best so far nor tie it from earlier in Detour's
// order. The answer is Detour's: the same polygon and the same point. One per mesh, main thread only, like the query.
#include <DetourNavMeshQuery.h>

#include <vector>

#include "platform/nav/NavPolyBounds.h"

namespace Platform {

class NearestPolyQuery : public dtPolyQuery {
 public:
  NearestPolyQuery(const dtNavMeshQuery& query, const NavPolyBounds& bounds);

  // As dtNavMeshQuery::findNearestPoly: 0 when no polygon passes; `nearest` is only written when one does.
  dtStatus Find(const float* center, const float* halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                float* nearest);

  void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override;

 private:
  struct Candidate {
    dtPolyRef ref;
    float climb;
    int order;   // Detour's order: the earlier wins a tie
    float bound; // no distance below it
  };

  float LowerBound(const NavPolyBounds::Box* box) const;
  float Distance(const Candidate& candidate, float point[3]) const;

  const dtNavMeshQuery& query_;
  const NavPolyBounds& bounds_;
  const float* center_ = nullptr;     // during Find only
  std::vector<Candidate> candidates_;  // kept between searches for its room
};

}  // namespace Platform
