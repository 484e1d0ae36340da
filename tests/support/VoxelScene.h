#pragma once
// A small voxel world for navigation tests and benchmarks: 1 m voxels at integer corners, turned into the faces a
// chunk mesher exposes (none between two solid voxels), wound the way NavMeshBuildInput reads them.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <tuple>

#include "platform/engine/Vector3.h"
#include "platform/nav/NavMeshBuildInput.h"

namespace NavTest {

class VoxelScene {
 public:
  // Inclusive voxel ranges. The area goes on the voxels' faces; only the tops can be walkable.
  void Fill(Platform::Vector3Int min, Platform::Vector3Int max, uint8_t area = Platform::NavMeshBuildInput::kWalkable) {
    for (int y = min.y; y <= max.y; ++y)
      for (int z = min.z; z <= max.z; ++z)
        for (int x = min.x; x <= max.x; ++x) voxels_[{x, y, z}] = area;
  }
  void Clear(Platform::Vector3Int min, Platform::Vector3Int max) {
    for (int y = min.y; y <= max.y; ++y)
      for (int z = min.z; z <= max.z; ++z)
        for (int x = min.x; x <= max.x; ++x) voxels_.erase({x, y, z});
  }
  bool Solid(int x, int y, int z) const { return voxels_.count({x, y, z}) != 0; }

  // withUnderside false leaves out the downward faces of the lowest layer: nothing can stand under the world.
  void AppendFaces(Platform::NavMeshBuildInput& input, bool withUnderside = true) const {
    using Platform::Vector3;
    int lowest = INT_MAX;
    for (const auto& entry : voxels_) lowest = std::min(lowest, std::get<1>(entry.first));
    for (const auto& [key, area] : voxels_) {
      const auto [x, y, z] = key;
      const float x0 = float(x), y0 = float(y), z0 = float(z), x1 = x0 + 1, y1 = y0 + 1, z1 = z0 + 1;
      if (!Solid(x, y + 1, z)) input.AddQuad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, area);
      if (!Solid(x, y - 1, z) && (withUnderside || y != lowest)) input.AddQuad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, area);
      if (!Solid(x + 1, y, z)) input.AddQuad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, area);
      if (!Solid(x - 1, y, z)) input.AddQuad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, area);
      if (!Solid(x, y, z + 1)) input.AddQuad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, area);
      if (!Solid(x, y, z - 1)) input.AddQuad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, area);
    }
  }

  Platform::NavMeshBuildInput Faces(bool withUnderside = true) const {
    Platform::NavMeshBuildInput input;
    AppendFaces(input, withUnderside);
    return input;
  }

 private:
  std::map<std::tuple<int, int, int>, uint8_t> voxels_;
};

}  // namespace NavTest
