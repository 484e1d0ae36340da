#pragma once
// Inside platform/nav only: one path query on a Detour mesh, with its buffers on the stack. Steps: both ends to their
// nearest polygons (within NavTuning's extents, through the area filter), the polygon corridor, the end clamped onto
// the corridor's last polygon when the end was not reached, then the corners along the corridor. Every Detour status
// is checked; an unexpected failure is logged once per kind of failure and answered with no path. With a walker's
// memo the end's polygon and the corridor come from it while they still hold (NavMeshPathMemo); the start's polygon,
// the clamp and the corners are found afresh every time, unless the very same query was the memo's last, though the
// start's search first tries the polygon it found last (NearestPolyQuery) and the corners share the tail of the last
// ones drawn along the same corridor (DetourCorners), each giving what the full search gives.
#include <DetourNavMeshQuery.h>

#include <array>

#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshPathMemo.h"
#include "platform/nav/NavTuning.h"

namespace Platform {

struct DetourMesh;

class DetourPathQuery {
 public:
  // memo may be null: everything is searched afresh.
  static bool Calculate(DetourMesh& mesh, Vector3 start, Vector3 end, int areaMask, NavMeshPath& path,
                        NavMeshPathMemo* memo);

 private:
  using Corridor = std::array<dtPolyRef, NavTuning::kMaxPathPolygons>;

  // The end's nearest polygon and the nearest point on it (0 when none lies within reach).
  static dtPolyRef EndPolygon(DetourMesh& mesh, const dtQueryFilter& filter, Vector3 end, NavMeshPathMemo* memo,
                              float onMesh[3], bool& failed);
  // The corridor from startRef to endRef; false after a failed search (logged).
  static bool FindCorridor(DetourMesh& mesh, const dtQueryFilter& filter, dtPolyRef startRef, dtPolyRef endRef,
                           const float startOnMesh[3], const float endOnMesh[3], NavMeshPathMemo* memo,
                           Corridor& corridor, int& size, dtStatus& status);
  static bool Search(DetourMesh& mesh, Vector3 start, Vector3 end, const dtQueryFilter& filter, NavMeshPath& path,
                     NavMeshPathMemo* memo);
  static bool MemoAnswers(const NavMeshPathMemo& memo, const DetourMesh& mesh, const dtQueryFilter& filter,
                          Vector3 start, Vector3 end);
  static void Remember(NavMeshPathMemo& memo, const DetourMesh& mesh, const dtQueryFilter& filter, Vector3 start,
                       Vector3 end, bool found, const NavMeshPath& path);
  static bool MemoHoldsEnd(const NavMeshPathMemo& memo, const DetourMesh& mesh, const dtQueryFilter& filter,
                           Vector3 end);
};

}  // namespace Platform
