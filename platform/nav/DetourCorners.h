#pragma once
// Inside platform/nav only: the corners of a path along its polygon corridor (Detour's string pulling), drawn with
// less work when a walker's memo holds the corners last drawn along the very same corridor to the very same goal.
//
// Detour appends corners in order and never revises one except the last, whose polygon a later corner at the same
// point takes over. After placing a corner it pulls on from that point and that corner's portal alone, and the
// polygon Detour records for a corner (the one entered there) names that portal in a corridor that visits each
// polygon once, as a searched corridor does. So a run from the new start cut after its first pulled corner, when
// that corner equals one of the memo's (point to the bit, polygon, and a portal with only one end at that point),
// stands where the memo's pulling stood after that corner and goes on exactly as it did: its corners, then the
// memo's after that one, are the whole answer. Anything else (no such corner, a memo answer cut short or stopped
// early, a joined answer too long to hold) draws the corners in full.
#include <DetourNavMeshQuery.h>

#include <array>

#include "platform/nav/NavMeshPathMemo.h"
#include "platform/nav/NavTuning.h"

namespace Platform {

struct CornerBuffer {
  std::array<float, NavTuning::kMaxPathCorners * 3> points;  // only the first `count` are written and read
  std::array<unsigned char, NavTuning::kMaxPathCorners> flags;
  std::array<dtPolyRef, NavTuning::kMaxPathCorners> refs;
  int count = 0;
  bool truncated = false;  // more corners than the buffer holds: the path stops at the last one kept
};

class DetourCorners {
 public:
  // Corners in corners; false when Detour failed (its status in `status`). memo may be null; `sameCorridor` says the
  // corridor is the memo's own, searched for the memo's end.
  static bool Draw(const dtNavMeshQuery& query, const float start[3], const float goal[3], const dtPolyRef* corridor,
                   int corridorSize, NavMeshPathMemo* memo, bool sameCorridor, CornerBuffer& corners,
                   dtStatus& status);

 private:
  // Corners of a run cut short: the start and the first pulled corner.
  static constexpr int kProbeCorners = 2;

  static bool ShareTail(const dtNavMeshQuery& query, const float start[3], const float goal[3],
                        const dtPolyRef* corridor, int corridorSize, const NavMeshPathMemo& memo,
                        CornerBuffer& corners);
  // True when the corner at `point`, entering `ref`, can only have left the pulling at one point of its portal.
  static bool PortalEndIsKnown(const dtNavMeshQuery& query, const dtPolyRef* corridor, int corridorSize,
                               dtPolyRef ref, const float point[3]);
  static void Keep(NavMeshPathMemo& memo, const float goal[3], const CornerBuffer& corners);
};

}  // namespace Platform
