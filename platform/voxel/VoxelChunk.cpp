/*
 * Places chunks on the voxel grid.
 */
#include "platform/voxel/VoxelChunk.h"

namespace Platform {

namespace {
// Rounds down where plain division rounds toward zero: with b = 16, -1 gives -(16 / 16) = -1 and
// -17 gives -(32 / 16) = -2. b must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

VoxelChunk::VoxelChunk(Vector3Int coords)
    : coords_(coords),
      position_{static_cast<float>(coords.x * kSize + kSize / 2), static_cast<float>(coords.y * kSize + kSize / 2),
                static_cast<float>(coords.z * kSize + kSize / 2)} {}

Vector3Int VoxelChunk::CoordsOf(Vector3Int voxel) {
  return {FloorDiv(voxel.x, kSize), FloorDiv(voxel.y, kSize), FloorDiv(voxel.z, kSize)};
}

}  // namespace Platform
