#pragma once
// Inside platform/nav only: Detour's nearest-polygon answer, found with fewer polygons measured. Detour measures every
// polygon in the search box and keeps the first one with the smallest distance (a point over a polygon and within the
// walkable climb of it counts as distance 0). This asks Detour for the same polygons in the same order and measures
// them the same way, but first orders them by a lower bound of that distance taken from their boxes (NavPolyBounds),
// and skips a polygon once its bound shows it can neither beat the best so far nor tie it from earlier in Detour's
// order. The answer is Detour's: the same polygon and the same point. One per mesh, main thread only, like the query.
//
// A walker asks again a few centimetres from where it last stood, so a caller may name the polygon it expects. That
// polygon is the answer, without the box search, when the point stands on it (distance 0: over it within the climb)
// and no other polygon can come as close: its rivals, the polygons whose boxes reach the ground it covers, are taken
// once and each is shown farther off by its box or by measuring. A sole polygon at distance 0 wins whatever order
// Detour meets the polygons in, and Detour meets it: the search box reaches further up and down than the climb.
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <vector>

#include "platform/nav/NavPolyBounds.h"

namespace Platform {

class NearestPolyQuery : public dtPolyQuery {
 public:
  NearestPolyQuery(const dtNavMeshQuery& query, const NavPolyBounds& bounds);

  // As dtNavMeshQuery::findNearestPoly: 0 when no polygon passes; `nearest` is only written when one does. `guess`
  // (0 for none, any reference at all otherwise) is the polygon the caller expects; the answer does not depend on it.
  dtStatus Find(const float* center, const float* halfExtents, const dtQueryFilter& filter, dtPolyRef& ref,
                float* nearest, dtPolyRef guess = 0);

  void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override;

  // Searches answered by the caller's guess without the box search, since this query was made (for tests).
  std::uint64_t confirmedGuesses() const { return confirmedGuesses_; }

 private:
  struct Candidate {
    dtPolyRef ref;
    float climb;
    int order;   // Detour's order: the earlier wins a tie
    float bound; // no distance below it
  };

  float LowerBound(const NavPolyBounds::Box* box) const;
  float Distance(const Candidate& candidate, float point[3]) const;
  // True when `guess` is the answer at center_; its nearest point is then in `point`.
  bool Confirms(dtPolyRef guess, const float* halfExtents, const dtQueryFilter& filter, float point[3]);
  // The table indices of the polygons that could stand at distance 0 wherever the one at `index` does.
  const std::vector<int>& Rivals(int index);

  const dtNavMeshQuery& query_;
  const NavPolyBounds& bounds_;
  const float* center_ = nullptr;     // during Find only
  std::vector<Candidate> candidates_;  // kept between searches for its room
  // Per table index, taken on first use; the tiles never change under a query.
  std::vector<std::vector<int>> rivals_;
  std::vector<bool> rivalsTaken_;
  std::uint64_t confirmedGuesses_ = 0;
};

}  // namespace Platform
