/*
 * Brings the renderer's chunk meshes up to date by comparing each chunk's geometry version with
 * the one last uploaded. A pass settles environment and palette first, since either can empty the
 * version map, then meshes the chunks that differ and last removes meshes whose key was not met.
 * Chunk keys tie the environment's chunks, the version map and the renderer together.
 */
#include "platform/backend/sdl/VoxelWorldSync.h"

#include <unordered_set>

#include "platform/backend/sdl/ChunkMeshBuilder.h"
#include "platform/engine/Handle.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Platform::Sdl {

uint64_t VoxelWorldSync::KeyOf(const VoxelChunk& chunk) {
  // The bias makes coordinates from -1048576 to 1048575 non-negative, so each fits its own 21
  // bits: -1 becomes 1048575. Beyond that range the mask wraps and keys can collide.
  constexpr int64_t kBias = 1 << 20;
  Vector3Int c = chunk.coords();
  auto part = [&](int v) { return static_cast<uint64_t>(static_cast<int64_t>(v) + kBias) & 0x1FFFFF; };
  return part(c.x) << 42 | part(c.y) << 21 | part(c.z);
}

ChunkVoxels VoxelWorldSync::Gather(const CubelaneEnvironment& environment, const VoxelChunk& chunk) {
  constexpr int n = VoxelChunk::kSize;
  const VoxelChunk* around[3][3][3];
  Vector3Int c = chunk.coords();
  for (int dy = -1; dy <= 1; ++dy)
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx)
        around[dy + 1][dz + 1][dx + 1] =
            (dx | dy | dz) == 0 ? &chunk : environment.GetChunk({c.x + dx, c.y + dy, c.z + dz});
  auto side = [](int v) { return v < 0 ? -1 : (v >= n ? 1 : 0); };
  ChunkVoxels out;
  for (int y = -1; y <= n; ++y)
    for (int z = -1; z <= n; ++z)
      for (int x = -1; x <= n; ++x) {
        int sx = side(x), sy = side(y), sz = side(z);
        const VoxelChunk* from = around[sy + 1][sz + 1][sx + 1];
        if (!from) continue;
        // Turns a border position into the neighbour's own index: x = -1 has side -1 and becomes n
        // - 1, its last voxel, while x = n becomes 0.
        int lx = x - sx * n, ly = y - sy * n, lz = z - sz * n;
        out.Set(x, y, z, from->voxels[VoxelChunk::VoxelIndex(lx, ly, lz)].typeIndex);
      }
  return out;
}

void VoxelWorldSync::Reset(ChunkRenderer& renderer) {
  renderer.Clear();
  versions_.clear();
  paletteSize_ = 0;
  palette_ = VoxelPalette();
}

VoxelWorldSync::Stats VoxelWorldSync::Sync(const CubelaneEnvironment* environment, ChunkRenderer& renderer) {
  Stats stats;
  uint64_t key = environment ? Handle<CubelaneEnvironment>(const_cast<CubelaneEnvironment*>(environment)).Key() : 0;
  if (key != environmentKey_) {
    Reset(renderer);
    environmentKey_ = key;
  }
  // Comes after the reset, so passing no environment still drops the old meshes.
  if (!environment) return stats;

  const VoxelTypeTable& table = environment->typeTable();
  if (table.size() != paletteSize_) {
    // New definitions may recolour chunks drawn before them: draw everything again.
    palette_ = VoxelPalette();
    for (size_t i = 1; i < table.size(); ++i) {
      auto id = static_cast<uint16_t>(i);
      palette_.Set(id, {table.ColorOf(id), table.IsSolid(id)});
    }
    paletteSize_ = table.size();
    versions_.clear();
  }

  std::unordered_set<uint64_t> seen;
  for (VoxelChunk* chunk : environment->chunks()) {
    uint64_t k = KeyOf(*chunk);
    // Recorded before the skips below, so an unchanged or undrawn chunk is not swept away as gone.
    seen.insert(k);
    auto it = versions_.find(k);
    if (chunk->geometryVersion == 0) continue;  // painted but not drawn yet
    if (it != versions_.end() && it->second == chunk->geometryVersion) continue;
    Vector3Int o = chunk->originVoxel();
    renderer.Upload(k, ChunkMeshBuilder::Build(Gather(*environment, *chunk), palette_,
                                          {float(o.x), float(o.y), float(o.z)}));
    versions_[k] = chunk->geometryVersion;
    ++stats.meshed;
  }
  for (auto it = versions_.begin(); it != versions_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    renderer.Remove(it->first);
    it = versions_.erase(it);
  }
  stats.chunks = static_cast<int>(versions_.size());
  return stats;
}

}  // namespace Platform::Sdl
