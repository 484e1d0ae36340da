#pragma once
// The voxels of one 16x16x16 chunk with a one-voxel border of its neighbours, as the mesher reads them. Coordinates
// run from -1 to 16 on each axis: 0..15 is the chunk itself, -1 and 16 are the neighbours' edge voxels (air where
// there is no neighbour). Storage follows the chunk's own order, y, then z, then x.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Platform::Sdl {

class ChunkVoxels {
 public:
  static constexpr int kSize = 16;
  static constexpr int kPadded = kSize + 2;

  uint16_t At(int x, int y, int z) const {
    if (!InRange(x) || !InRange(y) || !InRange(z)) return 0;
    return ids_[Index(x, y, z)];
  }
  void Set(int x, int y, int z, uint16_t id) {
    if (!InRange(x) || !InRange(y) || !InRange(z)) return;
    ids_[Index(x, y, z)] = id;
  }
  void Clear() { ids_.fill(0); }

 private:
  static bool InRange(int v) { return v >= -1 && v <= kSize; }
  static size_t Index(int x, int y, int z) {
    return static_cast<size_t>((y + 1) * kPadded * kPadded + (z + 1) * kPadded + (x + 1));
  }
  std::array<uint16_t, kPadded * kPadded * kPadded> ids_{};
};

}  // namespace Platform::Sdl
