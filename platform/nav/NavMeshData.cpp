/*
 * Owns the finished Detour mesh, prepares its polygon lookup once on construction, and passes path
 * queries on to DetourPathQuery.
 */
#include "platform/nav/NavMeshData.h"

#include <atomic>
#include <cstdint>

#include "platform/nav/DetourMesh.h"
#include "platform/nav/DetourPathQuery.h"

namespace Platform {

namespace {

// Counts meshes rather than naming them by address: a rebaked mesh may land where the old one was freed.
std::uint64_t NextSerial() {
  // Counting starts at 1, so 0 is never given to a mesh; the atomic keeps serials distinct across
  // threads.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

NavMeshData::NavMeshData(std::unique_ptr<DetourMesh> mesh) : mesh_(std::move(mesh)) {
  if (!mesh_) return;
  mesh_->serial = NextSerial();
  // An incomplete mesh keeps its serial but gets no lookup.
  if (!mesh_->mesh || !mesh_->query) return;
  // The bounds must be built before the nearest-polygon search that is constructed with them.
  mesh_->polyBounds.Build(*mesh_->mesh);
  mesh_->nearest = std::make_unique<NearestPolyQuery>(*mesh_->query, mesh_->polyBounds);
}
// Defined here, where DetourMesh is a complete type, because unique_ptr needs that to delete it.
NavMeshData::~NavMeshData() = default;

int NavMeshData::tileCount() const { return mesh_ ? mesh_->tiles : 0; }
int NavMeshData::polygonCount() const { return mesh_ ? mesh_->polygons : 0; }
int NavMeshData::vertexCount() const { return mesh_ ? mesh_->vertices : 0; }

bool NavMeshData::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
  if (!mesh_) {
    path.ClearCorners();
    return false;
  }
  return DetourPathQuery::Calculate(*mesh_, sourcePosition, targetPosition, areaMask, path, nullptr);
}

bool NavMeshData::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPathMemo& memo,
                                NavMeshPath& path) {
  if (!mesh_) {
    path.ClearCorners();
    return false;
  }
  return DetourPathQuery::Calculate(*mesh_, sourcePosition, targetPosition, areaMask, path, &memo);
}

}  // namespace Platform
