#pragma once
// The answer of a path query: the corner points from the start to the end (or to the reachable point nearest the
// end) and whether the end was reached. Corners lie on the navigation mesh surface.
#include <vector>

#include "platform/engine/Vector3.h"

namespace Platform {

enum class NavMeshPathStatus {
  PathComplete = 0,  // the last corner is the end
  PathPartial = 1,   // the end cannot be reached; the last corner is the reachable point nearest to it
  PathInvalid = 2,   // no path: no corners
};

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

}  // namespace Platform
