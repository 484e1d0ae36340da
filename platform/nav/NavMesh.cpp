/*
 * Forwards the static navigation calls to the mesh held by the running engine's NavMeshSystem.
 * Queries and data() treat a missing engine like a missing mesh. The system also holds the flag
 * that keeps repeated queries without a mesh from filling the log.
 */
#include "platform/nav/NavMesh.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshSystem.h"

namespace Platform {

namespace {

// The current mesh, or nullptr; "no mesh" is logged once until a mesh arrives.
NavMeshData* CurrentMeshForQuery() {
  Engine* engine = Engine::currentOrNull();
  if (engine == nullptr) return nullptr;
  NavMeshSystem& system = engine->GetSystem<NavMeshSystem>();
  if (!system.data) {
    if (!system.reportedMissing) Log::Warning("NavMesh.CalculatePath: no navigation mesh is loaded");
    system.reportedMissing = true;
  }
  return system.data.get();
}

}  // namespace

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
  // Cleared before the lookup, so a query without a mesh leaves no corners from an earlier path.
  path.ClearCorners();
  NavMeshData* data = CurrentMeshForQuery();
  return data != nullptr && data->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPathMemo& memo,
                            NavMeshPath& path) {
  path.ClearCorners();
  NavMeshData* data = CurrentMeshForQuery();
  return data != nullptr && data->CalculatePath(sourcePosition, targetPosition, areaMask, memo, path);
}

void NavMesh::SetNavMeshData(std::unique_ptr<NavMeshData> data) {
  Engine* engine = Engine::currentOrNull();
  if (engine == nullptr) {
    if (data) Log::Error("NavMesh.SetNavMeshData: no engine is running; the mesh is dropped");
    return;
  }
  NavMeshSystem& system = engine->GetSystem<NavMeshSystem>();
  // The old mesh goes here, so a pointer taken earlier from data() must not be used afterwards.
  system.data = std::move(data);
  // Lets the warning appear again if this mesh is later removed.
  system.reportedMissing = false;
}

NavMeshData* NavMesh::data() {
  Engine* engine = Engine::currentOrNull();
  if (engine == nullptr) return nullptr;
  NavMeshSystem* system = engine->FindSystem<NavMeshSystem>();
  return system ? system->data.get() : nullptr;
}

}  // namespace Platform
