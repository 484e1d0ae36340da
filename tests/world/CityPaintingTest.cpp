#include "CityMapFixture.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/voxel/VoxelDefinitionFile.h"

namespace WorldTest {
namespace {

// The game's own map and voxel file, painted by the environment as the main scene does.
class CityPainting : public CityMapFixture {
 protected:
  void SetUp() override {
    CityMapFixture::SetUp();
    VoxelWorldData data;
    ASSERT_TRUE(VoxelDefinitionFile::Load(std::string(HM_CONTENT_DIR) + "/voxels.json", data));
    ASSERT_TRUE(data.waterLevel.has_value());
    gen->waterLevel = *data.waterLevel;
    gen->cityMapData = ReadContent("city_map.txt");
    env->terrainGenerator = gen;
    engine->Step(1 / 60.f);
  }
};

TEST_F(CityPainting, TheCityMapPaintsAWalledCityWithFourGates) {
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(gen->mapWidth, 61);
  EXPECT_EQ(gen->mapHeight, 61);
  EXPECT_EQ(env->chunkCount(), 4u * 4u * 2u);
  EXPECT_TRUE(env->initialized());

  auto positions = [](const char* tag) {
    std::vector<Vector3> out;
    for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) out.push_back(g->transform()->position());
    return out;
  };
  // Pair 1 runs west to east along z = 0, pair 2 south to north along x = 0; each gate stands inside the wall.
  EXPECT_EQ(positions("GateStart"), (std::vector<Vector3>{{1, 17, -28}, {-28, 17, 1}}));
  EXPECT_EQ(positions("GateEnd"), (std::vector<Vector3>{{30, 17, 1}, {1, 17, 30}}));

  // The outer wall is 12 voxels tall on every side, the walking surface is at 17 inside it.
  for (Vector3 p : {Vector3{-30, 16, 0}, Vector3{30, 27, 5}, Vector3{0, 20, -30}, Vector3{7, 16, 30}})
    EXPECT_EQ(env->GetVoxel(p).typeIndex,
              env->GetVoxelDefinition(p.y < 19 ? "WallA" : (p.y < 26 ? "WallB" : "WallC"))->index);
  EXPECT_FALSE(env->GetVoxel({-30, 28, 0}).hasContent());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-20.5f, 40, -20.5f}, {0, -1, 0}, hit, 100, LayerMask::GetMask({"Voxel"})));
  EXPECT_NEAR(hit.point.y, 17.0f, 1e-4f);
  EXPECT_EQ(env->GetVoxel({-20.5f, 16.5f, -20.5f}).typeIndex, env->GetVoxelDefinition("Ground")->index);
  EXPECT_EQ(env->GetVoxel({0.5f, 16.5f, 0.5f}).typeIndex, env->GetVoxelDefinition("Road")->index);
}

TEST_F(CityPainting, WalkableTopsCoverTheInsideOfTheWalls) {
  VoxelTriangles tops;
  env->CollectTriangles(tops, true);
  // Every column of the painted chunks (64 x 64; outside the map is ground) but the wall ring, whose tops are not
  // walkable.
  EXPECT_EQ(tops.triangleCount(), 2u * (64 * 64 - (61 * 61 - 59 * 59)));
  VoxelTriangles all;
  env->CollectTriangles(all);
  EXPECT_EQ(all.triangleCount(), env->triangleCount());
}

}  // namespace
}  // namespace WorldTest
