#pragma once
// Keeps the chunk meshes on the GPU in step with the voxel world: each frame, every chunk the environment drew
// since the last look (a new chunk, or a higher geometryVersion) is meshed again here, with ambient occlusion from
// all 26 neighbours, and uploaded; chunks the environment no longer has are dropped. Another environment than last
// time (a scene loaded again), or none, starts from nothing. Reads the world only.
#include <cstdint>
#include <unordered_map>

#include "platform/backend/sdl/ChunkRenderer.h"
#include "platform/backend/sdl/ChunkVoxels.h"
#include "platform/backend/sdl/VoxelPalette.h"

namespace Platform {
class CubelaneEnvironment;
class VoxelChunk;
}  // namespace Platform

namespace Platform::Sdl {

class VoxelWorldSync {
 public:
  struct Stats {
    int meshed = 0;  // chunks meshed and uploaded this call
    int chunks = 0;  // chunks held
  };

  Stats Sync(const CubelaneEnvironment* environment, ChunkRenderer& renderer);
  // The chunk with its border, as the mesher reads it (neighbours that were never painted read as air).
  static ChunkVoxels Gather(const CubelaneEnvironment& environment, const VoxelChunk& chunk);
  static uint64_t KeyOf(const VoxelChunk& chunk);

 private:
  void Reset(ChunkRenderer& renderer);

  uint64_t environmentKey_ = 0;
  size_t paletteSize_ = 0;
  VoxelPalette palette_;
  std::unordered_map<uint64_t, uint32_t> versions_;
};

}  // namespace Platform::Sdl
