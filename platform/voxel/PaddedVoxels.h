#pragma once
// The mesher's input: the types of a chunk's 16^3 voxels plus a one-voxel border taken from its neighbours (empty
// where there is no neighbour). Cells are addressed from -1 to 16 on each axis.
#include <array>
#include <cstdint>

namespace Platform {

struct PaddedVoxels {
  static constexpr int kSide = 18;
  std::array<uint16_t, kSide * kSide * kSide> types{};

  static constexpr int IndexOf(int x, int y, int z) { return ((y + 1) * kSide + (z + 1)) * kSide + (x + 1); }
  uint16_t at(int x, int y, int z) const { return types[IndexOf(x, y, z)]; }
  void set(int x, int y, int z, uint16_t type) { types[IndexOf(x, y, z)] = type; }
};

}  // namespace Platform
