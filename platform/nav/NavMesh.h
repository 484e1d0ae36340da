#pragma once
// The navigation mesh as the game sees it. The mesh is built once the city is painted and its static objects placed
// (NavMeshBuilder), then set here; it belongs to the current Engine and goes with it.
//
// CalculatePath answers before it returns. Both points are mapped to the nearest mesh point within 2 m across and
// up or down (NavTuning), through the area mask: bit i admits area i (areas 0..15; AllAreas admits every area).
//   - true, PathComplete: corners run from the start's mesh point to the end's mesh point.
//   - true, PathPartial: the end is not reachable; the corners end at the reachable point nearest to it.
//   - false, PathInvalid, no corners: no mesh, a point off the mesh or outside the mask, a non-finite point, or a
//     Detour failure (logged once per kind; the ordinary cases are not logged, walkers ask every step).
// The first corner is always the start. Main thread only.
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshPathMemo.h"

namespace Platform {

class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
  // The same answer for a walker that asks again and again, reusing what its memo still holds (NavMeshPathMemo).
  static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPathMemo& memo,
                            NavMeshPath& path);

  // Replaces the current mesh (nullptr removes it).
  static void SetNavMeshData(std::unique_ptr<NavMeshData> data);
  static void RemoveAllNavMeshData() { SetNavMeshData(nullptr); }
  // The current mesh, for its counts; nullptr when none.
  static NavMeshData* data();
};

}  // namespace Platform
