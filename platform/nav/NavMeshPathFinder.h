#pragma once
// The path finder walkers call: the same query as NavMesh::CalculatePath, answered through a completion callback that
// runs exactly once, before CalculatePath returns. success is true for a complete or a partial path (the corners then
// end at the reachable point nearest the end); on false the corners are empty. The first corner is the start.
#include <functional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshPathMemo.h"

namespace Platform {

struct NavMeshPathResult {
  bool success = false;
  std::vector<Vector3> corners;
};

class NavMeshPathFinder {
 public:
  using Callback = std::function<void(const NavMeshPathResult&)>;
  static void CalculatePath(Vector3 start, Vector3 end, int areaMask, const Callback& onComplete);
  // The same answer, reusing what the walker's memo still holds (NavMeshPathMemo).
  static void CalculatePath(Vector3 start, Vector3 end, int areaMask, NavMeshPathMemo& memo,
                            const Callback& onComplete);
};

}  // namespace Platform
