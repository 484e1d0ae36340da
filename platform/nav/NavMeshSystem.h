#pragma once
// The engine's slot for the current navigation mesh: one per Engine, so each test starts with none. Reach it through
// NavMesh; it needs no frame callbacks.
#include <memory>

#include "platform/engine/EngineSystem.h"
#include "platform/nav/NavMeshData.h"

namespace Platform {

class NavMeshSystem : public EngineSystem {
 public:
  std::unique_ptr<NavMeshData> data;
  bool reportedMissing = false;  // "no mesh" is logged once until a mesh arrives
};

}  // namespace Platform
