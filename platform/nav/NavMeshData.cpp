#include "platform/nav/NavMeshData.h"

#include "platform/nav/DetourMesh.h"
#include "platform/nav/DetourPathQuery.h"

namespace Platform {

NavMeshData::NavMeshData(std::unique_ptr<DetourMesh> mesh) : mesh_(std::move(mesh)) {}
NavMeshData::~NavMeshData() = default;

int NavMeshData::tileCount() const { return mesh_ ? mesh_->tiles : 0; }
int NavMeshData::polygonCount() const { return mesh_ ? mesh_->polygons : 0; }
int NavMeshData::vertexCount() const { return mesh_ ? mesh_->vertices : 0; }

bool NavMeshData::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
  if (!mesh_) {
    path.ClearCorners();
    return false;
  }
  return DetourPathQuery::Calculate(*mesh_, sourcePosition, targetPosition, areaMask, path);
}

}  // namespace Platform
