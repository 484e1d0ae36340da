#pragma once
// Builds a navigation mesh with Recast from world-space triangles and obstacle boxes (NavMeshBuildInput), for the
// walker described by NavMeshBuildSettings. The mesh is tiled (NavTuning::kTileSizeCells cells a side); a tile that
// fails is logged and left out while the rest stands. The grid sits half a cell off whole metres, so voxel faces
// fall on cell centres and walls thicken the same on both sides. Runs on the calling thread; no engine needed.
#include <memory>

#include "platform/nav/NavMeshBuildInput.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshData.h"

namespace Platform {

class NavMeshBuilder {
 public:
  // nullptr, with a log line, when nothing walkable comes out or Detour refuses the tiles.
  static std::unique_ptr<NavMeshData> Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings = {});
};

}  // namespace Platform
