/*
 * Builds meshes from a handful of voxels and checks which faces appear, which way they wind and
 * how dark their corners are. Each case fills a ChunkVoxels, passes it with a two-entry palette to
 * ChunkMeshBuilder::Build, and reads the resulting vertices and indices. Voxel coordinates may lie
 * one step outside the 0 to 15 range, which is how the neighbouring chunks' border takes part.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/ChunkMeshBuilder.h"

namespace Platform::Sdl {
namespace {

constexpr uint16_t kStone = 1;
constexpr uint16_t kLeaves = 2;  // not solid: faces next to it stay

VoxelPalette TestPalette() {
  VoxelPalette p;
  p.Set(kStone, {{100, 110, 120, 255}, true});
  p.Set(kLeaves, {{20, 200, 20, 255}, false});
  return p;
}

Vector3 At(const ChunkVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }
Vector3 NormalOf(const ChunkVertex& v) { return {v.normal[0], v.normal[1], v.normal[2]}; }

TEST(ChunkMeshBuilder, LoneVoxelHasSixOutwardFacesInsideItsCube) {
  ChunkVoxels voxels;
  voxels.Set(3, 4, 5, kStone);
  // The last argument shifts the mesh into the world: voxel (3, 4, 5) with origin (16, 0, 32)
  // fills the cube from (19, 4, 37) to (20, 5, 38).
  ChunkMesh mesh = ChunkMeshBuilder::Build(voxels, TestPalette(), {16, 0, 32});
  ASSERT_EQ(mesh.faceCount, 6);
  ASSERT_EQ(mesh.vertices.size(), 24u);
  ASSERT_EQ(mesh.indices.size(), 36u);
  EXPECT_EQ(mesh.boundsMin, (Vector3{19, 4, 37}));
  EXPECT_EQ(mesh.boundsMax, (Vector3{20, 5, 38}));
  Vector3 centre{19.5f, 4.5f, 37.5f};
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const ChunkVertex& a = mesh.vertices[mesh.indices[t]];
    Vector3 p0 = At(a), p1 = At(mesh.vertices[mesh.indices[t + 1]]), p2 = At(mesh.vertices[mesh.indices[t + 2]]);
    // Counter-clockwise on screen in the left-handed projection: the engine's cross product points away from the
    // viewer, i.e. into the cube.
    Vector3 cross = Vector3::Cross(p1 - p0, p2 - p0);
    EXPECT_LT(Vector3::Dot(cross, NormalOf(a)), 0.0f) << "triangle " << t / 3;
    // The cube's centre is the reference: a corner of a face must lie further along that face's
    // normal than the centre does, which catches a normal that points inwards.
    EXPECT_GT(Vector3::Dot(p0 - centre, NormalOf(a)), 0.0f) << "face lies on the side its normal points to";
    EXPECT_EQ(a.colour[0], 100);
  }
}

// Counts follow from six faces a voxel less the hidden ones: two neighbours give 12 - 2 = 10, and
// a 2x2x2 block gives 6 sides of 4 faces = 24. A voxel at 16 or -1 belongs to the border, so it
// can hide a face but adds none of its own. Id 77 has no palette entry.
TEST(ChunkMeshBuilder, FacesBetweenSolidVoxelsAreNeverEmitted) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 4>> voxels;  // x, y, z, id
    int faces;
  };
  const Case cases[] = {
      {"two neighbours share a hidden face", {{1, 1, 1, kStone}, {2, 1, 1, kStone}}, 10},
      {"a 2x2x2 block shows only its outside", {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1},
                                               {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}, 24},
      {"a solid border voxel hides the face across the chunk edge", {{15, 3, 3, kStone}, {16, 3, 3, kStone}}, 5},
      {"a border voxel alone draws nothing", {{-1, 3, 3, kStone}}, 0},
      {"a non-solid neighbour hides nothing and draws nothing", {{4, 4, 4, kStone}, {5, 4, 4, kLeaves}}, 6},
      {"an unknown definition is air", {{4, 4, 4, kStone}, {4, 5, 4, 77}}, 6},
  };
  for (const Case& c : cases) {
    ChunkVoxels voxels;
    for (const auto& v : c.voxels) voxels.Set(v[0], v[1], v[2], static_cast<uint16_t>(v[3]));
    ChunkMesh mesh = ChunkMeshBuilder::Build(voxels, TestPalette(), {});
    EXPECT_EQ(mesh.faceCount, c.faces) << c.name;
    // A face is two triangles, so six indices.
    EXPECT_EQ(mesh.indices.size(), static_cast<size_t>(c.faces) * 6) << c.name;
  }
}

TEST(ChunkMeshBuilder, CornersBesideARaisedNeighbourAreDarker) {
  ChunkVoxels voxels;
  voxels.Set(5, 0, 5, kStone);
  voxels.Set(6, 1, 5, kStone);  // up and to the +x side of the first voxel
  ChunkMesh mesh = ChunkMeshBuilder::Build(voxels, TestPalette(), {});
  int checked = 0;
  for (const ChunkVertex& v : mesh.vertices) {
    // The raised voxel's own top lies at y = 2 and its bottom face points down, so this filter
    // leaves just the four corners of the lower voxel's top.
    if (v.normal[1] != 1.0f || v.position[1] != 1.0f) continue;  // the first voxel's top face
    // The corners at x = 6 touch the raised voxel along one side, with the other side and the
    // diagonal empty; the corners at x = 5 touch nothing.
    float expected = v.position[0] == 6.0f ? ChunkMeshBuilder::OcclusionOf(true, false, false) : 1.0f;
    EXPECT_FLOAT_EQ(v.occlusion, expected) << v.position[0] << "," << v.position[2];
    ++checked;
  }
  // Guards against a filter that matches nothing, which would let the loop pass without comparing
  // a single corner.
  EXPECT_EQ(checked, 4);
}

TEST(ChunkMeshBuilder, OcclusionDarkensWithEachSolidNeighbour) {
  EXPECT_FLOAT_EQ(ChunkMeshBuilder::OcclusionOf(false, false, false), 1.0f);
  EXPECT_LT(ChunkMeshBuilder::OcclusionOf(false, false, true), 1.0f);
  EXPECT_LT(ChunkMeshBuilder::OcclusionOf(true, false, true), ChunkMeshBuilder::OcclusionOf(true, false, false));
  // Two solid sides close the corner whatever the diagonal holds.
  EXPECT_FLOAT_EQ(ChunkMeshBuilder::OcclusionOf(true, true, false), ChunkMeshBuilder::OcclusionOf(true, true, true));
  // A closed corner must be darker than one with a single side and the diagonal solid, so the
  // order of brightness is open, one side, side with diagonal, both sides.
  EXPECT_LT(ChunkMeshBuilder::OcclusionOf(true, true, false), ChunkMeshBuilder::OcclusionOf(true, false, true));
}

TEST(ChunkMeshBuilder, EmptyChunkGivesEmptyMesh) {
  ChunkVoxels voxels;
  ChunkMesh mesh = ChunkMeshBuilder::Build(voxels, TestPalette(), {});
  EXPECT_TRUE(mesh.empty());
  EXPECT_EQ(mesh.faceCount, 0);
}

}  // namespace
}  // namespace Platform::Sdl
