/*
 * Drives the chunk mesher with small hand-made voxel patterns and checks both the faces it lists
 * and the geometry built from them. Fill turns a function of the coordinates into a padded chunk,
 * Mesh turns that into faces, and ChunkGeometry::Build turns the faces into positions, normals,
 * colours and indices. The same definition table goes to both stages, since it decides which types
 * are solid and which colour a face gets.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/voxel/ChunkGeometry.h"
#include "platform/voxel/ChunkMesher.h"

namespace {

using namespace Platform;

// Type 1 solid, type 2 present but not solid (it hides nothing and shows nothing).
VoxelTypeTable Table() {
  // Static because the table is built from the addresses of these definitions and is returned to
  // the caller, so they must outlive this function.
  static VoxelDefinition stone{"Stone", {10, 20, 30, 255}, true, true};
  static VoxelDefinition mist{"Mist", {200, 200, 200, 255}, false, false};
  return VoxelTypeTable({&stone, &mist});
}

// Samples 18 x 18 x 18 positions: the 16 x 16 x 16 chunk and a border one voxel thick. The border
// lets a face at x = 15 look at its neighbour at x = 16.
PaddedVoxels Fill(const std::function<uint16_t(int, int, int)>& type) {
  PaddedVoxels v;
  for (int y = -1; y <= 16; ++y)
    for (int z = -1; z <= 16; ++z)
      for (int x = -1; x <= 16; ++x) v.set(x, y, z, type(x, y, z));
  return v;
}

bool Inside(int x, int y, int z) { return x >= 0 && x < 16 && y >= 0 && y < 16 && z >= 0 && z < 16; }

TEST(ChunkMesher, CountsOnlyFacesThatBorderNothingSolid) {
  struct Case {
    const char* what;
    std::function<uint16_t(int, int, int)> type;
    size_t faces;
  };
  // A lambda that returns a comparison yields type 1, stone, where it holds and type 0 elsewhere.
  // Expected counts are sides left open: two touching voxels have 2 * 6 - 2 = 10, and a full chunk
  // covered on two sides keeps 4 * 256. The floor layer shows only its top and bottom, because its
  // rim meets the same layer in the border.
  const Case cases[] = {
      {"empty", [](int, int, int) -> uint16_t { return 0; }, 0},
      {"one voxel", [](int x, int y, int z) -> uint16_t { return x == 3 && y == 4 && z == 5; }, 6},
      {"two side by side", [](int x, int y, int z) -> uint16_t { return (x == 3 || x == 4) && y == 4 && z == 5; }, 10},
      {"a voxel next to mist still shows that side",
       [](int x, int y, int z) -> uint16_t { return y == 4 && z == 5 ? (x == 3 ? 1 : (x == 4 ? 2 : 0)) : 0; }, 6},
      {"a full chunk alone", [](int x, int y, int z) -> uint16_t { return Inside(x, y, z); }, 6 * 256},
      {"a full chunk with solid neighbours on +x and below",
       [](int x, int y, int z) -> uint16_t { return Inside(x, y, z) || x == 16 || y == -1; }, 4 * 256},
      {"neighbour edges and corners are ignored",
       [](int x, int y, int z) -> uint16_t { return Inside(x, y, z) || (x == 16 && y == 16); }, 6 * 256},
      {"a floor layer running on into the neighbours", [](int, int y, int) -> uint16_t { return y == 0; }, 2 * 256},
  };
  const VoxelTypeTable table = Table();
  for (const Case& c : cases) {
    const PaddedVoxels v = Fill(c.type);
    const auto faces = ChunkMesher::Mesh(v, table);
    EXPECT_EQ(faces.size(), c.faces) << c.what;
    EXPECT_EQ(ChunkMesher::CountFaces(v, table), c.faces) << c.what;
    for (const VoxelFace& f : faces) {
      // A right total could still hide a wrong choice of faces, so each face must belong to a
      // solid voxel and look at one that is not solid.
      const Vector3Int s = FaceStep(f.direction);
      EXPECT_TRUE(table.IsSolid(v.at(f.x, f.y, f.z))) << c.what;
      EXPECT_FALSE(table.IsSolid(v.at(f.x + s.x, f.y + s.y, f.z + s.z))) << c.what << ": a hidden face was emitted";
    }
  }
}

TEST(ChunkGeometry, QuadsFaceOutwardAtTheirVoxelInEnvironmentSpace) {
  const VoxelTypeTable table = Table();
  const auto faces =
      ChunkMesher::Mesh(Fill([](int x, int y, int z) -> uint16_t { return x == 2 && y == 3 && z == 4; }), table);
  const Vector3Int origin{16, -16, 32};
  const ChunkGeometry g = ChunkGeometry::Build(faces, origin, table);
  ASSERT_EQ(g.faces.size(), 6u);
  ASSERT_EQ(g.positions.size(), 24u);
  ASSERT_EQ(g.indices.size(), 36u);
  EXPECT_EQ(g.triangleCount(), 12u);
  // Low corner of the voxel after the chunk origin is added: (16 + 2, -16 + 3, 32 + 4).
  const Vector3 lo{18, -13, 36};
  for (size_t t = 0; t < g.triangleCount(); ++t) {
    const Vector3 a = g.positions[g.indices[t * 3]];
    const Vector3 b = g.positions[g.indices[t * 3 + 1]];
    const Vector3 c = g.positions[g.indices[t * 3 + 2]];
    const Vector3 n = g.normals[g.indices[t * 3]];
    // Ties the winding to the normal: reversing two indices of a triangle would flip the cross
    // product.
    EXPECT_EQ(Vector3::Cross(b - a, c - a).normalized(), n) << "triangle " << t;
    for (Vector3 p : {a, b, c}) {
      EXPECT_GE(p.x, lo.x);
      EXPECT_LE(p.x, lo.x + 1);
      EXPECT_GE(p.y, lo.y);
      EXPECT_LE(p.y, lo.y + 1);
      EXPECT_GE(p.z, lo.z);
      EXPECT_LE(p.z, lo.z + 1);
    }
    // The face lies on the side its normal names.
    const Vector3 centre = (a + b + c) / 3.0f - (lo + Vector3{0.5f, 0.5f, 0.5f});
    // A triangle's centroid is off centre within its face, but along the normal it is exactly half
    // a voxel from the voxel's centre.
    EXPECT_NEAR(Vector3::Dot(centre, n), 0.5f, 1e-5f);
  }
  EXPECT_EQ(g.colors.front(), (Color32{10, 20, 30, 255}));
}

}  // namespace
