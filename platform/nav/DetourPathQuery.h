#pragma once
// Inside platform/nav only: one path query on a Detour mesh, with its buffers on the stack. Steps: both ends to their
// nearest polygons (within NavTuning's extents, through the area filter), the polygon corridor, the end clamped onto
// the corridor's last polygon when the end was not reached, then the corners along the corridor. Every Detour status
// is checked; an unexpected failure is logged once per kind of failure and answered with no path.
#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshPath.h"

namespace Platform {

struct DetourMesh;

class DetourPathQuery {
 public:
  static bool Calculate(DetourMesh& mesh, Vector3 start, Vector3 end, int areaMask, NavMeshPath& path);
};

}  // namespace Platform
