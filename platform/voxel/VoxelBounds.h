#pragma once
#include "platform/engine/Vector3.h"

namespace Platform {

// An inclusive box of voxel coordinates; empty when any max is below its min.
struct VoxelBounds {
  Vector3Int min{0, 0, 0};
  Vector3Int max{-1, -1, -1};
  bool empty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
};

}  // namespace Platform
