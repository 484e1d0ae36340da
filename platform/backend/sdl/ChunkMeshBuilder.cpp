/*
 * Meshes a chunk in two passes over its voxels: the first counts the exposed faces so both arrays
 * can be reserved at their final size, the second writes four vertices and six indices for each.
 * Both passes use the same solidity mask and the same exposure test, so the count agrees with what
 * is written. The bounds grow with each vertex of the second pass and are stored at the end.
 */
#include "platform/backend/sdl/ChunkMeshBuilder.h"

#include <array>

#include "platform/backend/sdl/CubeFaces.h"

namespace Platform::Sdl {

namespace {

struct Int3 {
  int x, y, z;
  Int3 operator+(Int3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Int3 operator-() const { return {-x, -y, -z}; }
};

Int3 ToInt3(const int (&a)[3]) { return {a[0], a[1], a[2]}; }

// Solidity of the chunk and its border, looked up once so the face and corner tests are plain array reads.
class SolidMask {
 public:
  SolidMask(const ChunkVoxels& voxels, const VoxelPalette& palette) {
    constexpr int n = ChunkVoxels::kSize;
    for (int y = -1; y <= n; ++y)
      for (int z = -1; z <= n; ++z)
        for (int x = -1; x <= n; ++x) solid_[Index({x, y, z})] = palette.IsSolid(voxels.At(x, y, z));
  }
  bool operator()(Int3 p) const { return solid_[Index(p)] != 0; }

 private:
  // Shifts each coordinate by one so that -1 lands in slot 0; voxel (0, 0, 0) gets 18 * 18 + 18 +
  // 1 = 343. Nothing is checked here, so p must stay within -1..16 on each axis.
  static size_t Index(Int3 p) {
    constexpr int k = ChunkVoxels::kPadded;
    return static_cast<size_t>((p.y + 1) * k * k + (p.z + 1) * k + (p.x + 1));
  }
  std::array<uint8_t, ChunkVoxels::kPadded * ChunkVoxels::kPadded * ChunkVoxels::kPadded> solid_{};
};

}  // namespace

// Two solid sides hide the corner voxel, so its state no longer matters and the level is 0.
// Otherwise each solid neighbour takes one off 3: none gives 1.0, one gives 0.85, a side plus the
// corner 0.70.
float ChunkMeshBuilder::OcclusionOf(bool side1, bool side2, bool corner) {
  int level = (side1 && side2) ? 0 : 3 - (int(side1) + int(side2) + int(corner));
  return 0.55f + 0.15f * static_cast<float>(level);
}

ChunkMesh ChunkMeshBuilder::Build(const ChunkVoxels& voxels, const VoxelPalette& palette, Vector3 origin,
                                  float voxelSize) {
  constexpr int n = ChunkVoxels::kSize;
  ChunkMesh mesh;
  const SolidMask solid(voxels, palette);
  auto exposed = [&](Int3 p, const CubeFace& f) { return !solid(p + ToInt3(f.normal)); };

  int faces = 0;
  for (int y = 0; y < n; ++y)
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        if (!solid({x, y, z})) continue;
        for (const CubeFace& f : kCubeFaces) faces += exposed({x, y, z}, f) ? 1 : 0;
      }
  mesh.faceCount = faces;
  // Reached by a chunk of air and by one whose solid voxels are all covered; its bounds stay as
  // constructed, so check empty() before using them.
  if (faces == 0) return mesh;
  mesh.vertices.reserve(static_cast<size_t>(faces) * 4);
  mesh.indices.reserve(static_cast<size_t>(faces) * 6);

  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (int y = 0; y < n; ++y)
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        Int3 p{x, y, z};
        if (!solid(p)) continue;
        Color32 c = palette.ColourOf(voxels.At(x, y, z));
        for (const CubeFace& f : kCubeFaces) {
          if (!exposed(p, f)) continue;
          Int3 normal = ToInt3(f.normal), u = ToInt3(f.u), v = ToInt3(f.v);
          Int3 front = p + normal;
          // The u and v axes all point in positive directions, so the quad starts at p for a
          // negative face and one step along the normal for a positive one: voxel (2, 0, 0) has
          // its -x face at x = 2 and its +x face at x = 3.
          Int3 base = normal.x + normal.y + normal.z > 0 ? p + normal : p;
          float ao[4];
          auto first = static_cast<uint32_t>(mesh.vertices.size());
          for (int k = 0; k < 4; ++k) {
            int cu = kQuadCornerU[k], cv = kQuadCornerV[k];
            // A corner at 0 on an axis looks at the neighbour on the negative side, one at 1 at
            // the positive side. These steps stay in the face's plane, so they reach at most the
            // border, which the mask covers.
            Int3 du = cu ? u : -u, dv = cv ? v : -v;
            ao[k] = OcclusionOf(solid(front + du), solid(front + dv), solid(front + du + dv));
            Int3 corner{base.x + u.x * cu + v.x * cv, base.y + u.y * cu + v.y * cv, base.z + u.z * cu + v.z * cv};
            Vector3 world = origin + Vector3{float(corner.x), float(corner.y), float(corner.z)} * voxelSize;
            lo = Vector3::Min(lo, world);
            hi = Vector3::Max(hi, world);
            mesh.vertices.push_back({{world.x, world.y, world.z},
                                     {float(normal.x), float(normal.y), float(normal.z)},
                                     {c.r, c.g, c.b, c.a},
                                     ao[k]});
          }
          // Split along the brighter diagonal so a dark corner does not bleed across the whole quad.
          static constexpr uint32_t kEven[6] = {0, 1, 2, 0, 2, 3};
          static constexpr uint32_t kOdd[6] = {1, 2, 3, 1, 3, 0};
          // With ao = {0.55, 1, 1, 1} the sums are 1.55 and 2, so kOdd splits from corner 1 to 3
          // and the dark corner touches one triangle only. Equal sums take kEven.
          const uint32_t* order = ao[0] + ao[2] >= ao[1] + ao[3] ? kEven : kOdd;
          for (int i = 0; i < 6; ++i) mesh.indices.push_back(first + order[i]);
        }
      }
  mesh.boundsMin = lo;
  mesh.boundsMax = hi;
  return mesh;
}

}  // namespace Platform::Sdl
