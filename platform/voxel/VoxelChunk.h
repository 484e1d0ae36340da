#pragma once
// A 16 x 16 x 16 block of the voxel world. Chunk (cx, cy, cz) holds the voxels whose environment coordinates are
// cx*16 .. cx*16+15 (likewise y, z); its position is its centre, (cx*16 + 8, cy*16 + 8, cz*16 + 8). The voxel at
// local (x, y, z) lies at position - (8, 8, 8) + (x, y, z) and is voxels[y * 256 + z * 16 + x]. isAboveSurface is
// written by the terrain generator when it paints the chunk.
// The environment owns its chunks; geometry and the collision object are rebuilt on every redraw.
#include <array>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/voxel/ChunkGeometry.h"
#include "platform/voxel/Voxel.h"

namespace Platform {

class VoxelChunk {
 public:
  static constexpr int kSize = 16;
  static constexpr int kVoxelCount = kSize * kSize * kSize;

  explicit VoxelChunk(Vector3Int coords);

  static constexpr int VoxelIndex(int x, int y, int z) { return y * 256 + z * 16 + x; }
  static Vector3Int CoordsOf(Vector3Int voxel);  // the chunk holding an environment voxel (floor division)

  Vector3Int coords() const { return coords_; }
  Vector3 position() const { return position_; }
  Vector3Int originVoxel() const { return {coords_.x * kSize, coords_.y * kSize, coords_.z * kSize}; }

  std::array<Voxel, kVoxelCount> voxels{};
  bool isAboveSurface = false;
  ChunkGeometry geometry;
  uint32_t geometryVersion = 0;  // grows with every redraw, so drawing knows when to upload again
  Handle<GameObject> object;     // the chunk's scene object with its collision mesh

 private:
  Vector3Int coords_;
  Vector3 position_;
};

}  // namespace Platform
