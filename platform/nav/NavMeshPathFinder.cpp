/*
 * Both overloads hand the query to NavMesh::CalculatePath and move the corners out of a local
 * path, so the result the callback sees lives only as long as that call.
 */
#include "platform/nav/NavMeshPathFinder.h"

#include "platform/nav/NavMesh.h"

namespace Platform {

void NavMeshPathFinder::CalculatePath(Vector3 start, Vector3 end, int areaMask, const Callback& onComplete) {
  NavMeshPath path;
  NavMeshPathResult result;
  result.success = NavMesh::CalculatePath(start, end, areaMask, path);
  result.corners = std::move(path.corners);
  // Calling an empty std::function would throw, so a query without a callback just drops its
  // answer.
  if (onComplete) onComplete(result);
}

void NavMeshPathFinder::CalculatePath(Vector3 start, Vector3 end, int areaMask, NavMeshPathMemo& memo,
                                      const Callback& onComplete) {
  NavMeshPath path;
  NavMeshPathResult result;
  result.success = NavMesh::CalculatePath(start, end, areaMask, memo, path);
  result.corners = std::move(path.corners);
  if (onComplete) onComplete(result);
}

}  // namespace Platform
