#include "platform/voxel/ChunkMesher.h"

#include <array>

namespace Platform {

namespace {

constexpr int kChunk = 16;
constexpr std::array<FaceDirection, 6> kSides{FaceDirection::PosX,   FaceDirection::NegX, FaceDirection::Top,
                                              FaceDirection::Bottom, FaceDirection::PosZ, FaceDirection::NegZ};

// Solidity of every padded cell, looked up once so that the two passes only read bytes.
std::array<uint8_t, PaddedVoxels::kSide * PaddedVoxels::kSide * PaddedVoxels::kSide> SolidCells(
    const PaddedVoxels& v, const VoxelTypeTable& table) {
  std::array<uint8_t, PaddedVoxels::kSide * PaddedVoxels::kSide * PaddedVoxels::kSide> solid{};
  for (size_t i = 0; i < v.types.size(); ++i) solid[i] = table.IsSolid(v.types[i]) ? 1 : 0;
  return solid;
}

// How far, in padded cells, the neighbour behind each side lies.
constexpr std::array<int, 6> NeighbourOffsets() {
  std::array<int, 6> out{};
  for (size_t i = 0; i < kSides.size(); ++i) {
    const Vector3Int s = FaceStep(kSides[i]);
    out[i] = PaddedVoxels::IndexOf(s.x, s.y, s.z) - PaddedVoxels::IndexOf(0, 0, 0);
  }
  return out;
}

template <class Visit>
void ForEachExposedFace(const PaddedVoxels& v, const VoxelTypeTable& table, Visit&& visit) {
  constexpr std::array<int, 6> offsets = NeighbourOffsets();
  const auto solid = SolidCells(v, table);
  for (int y = 0; y < kChunk; ++y)
    for (int z = 0; z < kChunk; ++z)
      for (int x = 0; x < kChunk; ++x) {
        const int here = PaddedVoxels::IndexOf(x, y, z);
        if (!solid[here]) continue;
        for (size_t i = 0; i < kSides.size(); ++i)
          if (!solid[here + offsets[i]]) visit(x, y, z, kSides[i]);
      }
}

}  // namespace

size_t ChunkMesher::CountFaces(const PaddedVoxels& voxels, const VoxelTypeTable& table) {
  size_t count = 0;
  ForEachExposedFace(voxels, table, [&](int, int, int, FaceDirection) { ++count; });
  return count;
}

std::vector<VoxelFace> ChunkMesher::Mesh(const PaddedVoxels& voxels, const VoxelTypeTable& table) {
  std::vector<VoxelFace> faces;
  faces.reserve(CountFaces(voxels, table));
  ForEachExposedFace(voxels, table, [&](int x, int y, int z, FaceDirection side) {
    faces.push_back(
        {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(z), side, voxels.at(x, y, z)});
  });
  return faces;
}

// Per side and slice, a 16 x 16 mask of faces is swept row by row: each free face starts a rectangle that grows along
// u as far as free faces go, then along v while the whole row segment is free.
std::vector<FaceRect> ChunkMesher::MergeFaces(const std::vector<VoxelFace>& faces) {
  std::array<std::array<std::array<uint16_t, kChunk>, kChunk>, 6> rows{};  // [side][slice][v]: bit u set = a face
  for (const VoxelFace& f : faces) {
    const int coords[3] = {f.x, f.y, f.z};
    const FaceAxes ax = AxesOf(f.direction);
    rows[static_cast<int>(f.direction)][coords[ax.normal]][coords[ax.v]] |= static_cast<uint16_t>(1u << coords[ax.u]);
  }
  std::vector<FaceRect> out;
  for (int side = 0; side < 6; ++side)
    for (int slice = 0; slice < kChunk; ++slice) {
      auto& mask = rows[side][slice];
      for (int v = 0; v < kChunk; ++v)
        for (int u = 0; u < kChunk; ++u) {
          if ((mask[v] & (1u << u)) == 0) continue;
          int u1 = u + 1;
          while (u1 < kChunk && (mask[v] & (1u << u1)) != 0) ++u1;
          const auto segment = static_cast<uint16_t>(((1u << u1) - 1u) & ~((1u << u) - 1u));
          int v1 = v + 1;
          while (v1 < kChunk && (mask[v1] & segment) == segment) ++v1;
          for (int r = v; r < v1; ++r) mask[r] = static_cast<uint16_t>(mask[r] & ~segment);
          out.push_back({static_cast<FaceDirection>(side), static_cast<uint8_t>(slice), static_cast<uint8_t>(u),
                         static_cast<uint8_t>(v), static_cast<uint8_t>(u1), static_cast<uint8_t>(v1)});
        }
    }
  return out;
}

}  // namespace Platform
