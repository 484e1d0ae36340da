#pragma once
// A built navigation mesh and the one query object that answers paths on it. Made by NavMeshBuilder, handed to
// NavMesh::SetNavMeshData. Main thread only: queries share the query object's search nodes (nothing else).
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshPathMemo.h"

namespace Platform {

struct DetourMesh;

class NavMeshData {
 public:
  explicit NavMeshData(std::unique_ptr<DetourMesh> mesh);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  int tileCount() const;
  int polygonCount() const;
  int vertexCount() const;

  // As NavMesh::CalculatePath, on this mesh.
  bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
  // The same answer for a walker that asks again and again, reusing what its memo holds (see NavMeshPathMemo).
  bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPathMemo& memo,
                     NavMeshPath& path);

  // The Detour objects behind it (DetourMesh.h), for platform/nav and its tests.
  DetourMesh* detour() { return mesh_.get(); }

 private:
  std::unique_ptr<DetourMesh> mesh_;
};

}  // namespace Platform
