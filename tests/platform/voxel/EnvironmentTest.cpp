/*
 * Runs a voxel environment inside a real engine over flat generated ground and checks painting,
 * addressing, collision and redrawing. The fixture installs the layers, creates the environment
 * and hands it a generator, but nothing is painted until a test takes the first engine step. From
 * then on the tests read chunks through the environment and meet the same ground through physics
 * rays and a falling body. A separate case covers the lifetime of the player singleton.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "platform/voxel/CubelanePlayer.h"

namespace {

using namespace Platform;

// Solid ground up to and including `level` over a square of columns; nothing above.
class FlatGenerator : public CubelaneTerrainGenerator {
 public:
  // The inherited waterLevel doubles as the highest solid voxel layer, so PaintChunk and
  // GetHeightAndMoisture agree on the ground.
  FlatGenerator(VoxelDefinition* ground, int level, int half) : ground_(ground), half_(half) { waterLevel = level; }
  bool PaintChunk(VoxelChunk* chunk) override {
    ++paints;
    bool any = false;
    const Vector3Int o = chunk->originVoxel();
    for (int y = 0; y < 16; ++y)
      for (int z = 0; z < 16; ++z)
        for (int x = 0; x < 16; ++x) {
          // Compares in world voxels, so one rule serves every chunk: with level 16, the chunk
          // whose origin is y = 16 gets only its lowest layer.
          if (o.y + y < 0 || o.y + y > waterLevel) continue;
          chunk->voxels[VoxelChunk::VoxelIndex(x, y, z)].SetFullyLit(ground_);
          any = true;
        }
    chunk->isAboveSurface = any;
    // False reports a chunk without content; the first test relies on such chunks being dropped.
    return any;
  }
  // Both corners are inclusive: half = 16 gives columns -16 to 15, and a top of 40 reaches into a
  // third layer of chunks.
  VoxelBounds GetPaintBounds() override { return {{-half_, 0, -half_}, {half_ - 1, 40, half_ - 1}}; }
  void GetHeightAndMoisture(float, float, float& altitude, float& moisture) override {
    // Altitude is a fraction of maxHeight. The surface is one above the top voxel's index, as
    // voxel 16 spans 16 to 17.
    altitude = (waterLevel + 1) / maxHeight;
    moisture = 0;
  }
  int paints = 0;

 private:
  VoxelDefinition* ground_;
  int half_;
};

class Listener : public Behaviour {
 public:
  void Start() override {
    // Subscribing in Start rather than at creation tests that the event is raised only after the
    // Starts of the first frame.
    CubelaneEnvironment::instance()->OnInitialized.Add([this] { ++heard; });
  }
  int heard = 0;
};

class Environment : public ::testing::Test {
 protected:
  static constexpr LayerTable::Layer kLayers[] = {{0, "Default"}, {6, "Floor"}, {7, "Voxel"}};
  void SetUp() override {
    // Installed before the engine and its objects exist; the ray test looks up "Voxel" and "Floor"
    // by these names.
    LayerTable::Install(kLayers);
    engine = std::make_unique<Engine>();
    GameObject* go = GameObject::Create("Environment");
    env = go->AddComponent<CubelaneEnvironment>();
    VoxelDefinition* ground = env->AddVoxelDefinition(VoxelDefinition{"Ground", {0, 200, 0, 255}, true, true});
    generator = std::make_shared<FlatGenerator>(ground, 16, 16);  // 32 x 32 columns: 2 x 2 chunk columns
    // Must be set before the first step, which is when the chunks are painted.
    env->terrainGenerator = generator;
    listener = GameObject::Create("listener")->AddComponent<Listener>();
  }
  void TearDown() override { engine.reset(); }
  std::unique_ptr<Engine> engine;
  CubelaneEnvironment* env = nullptr;
  std::shared_ptr<FlatGenerator> generator;
  Listener* listener = nullptr;
};

TEST_F(Environment, PaintsEveryChunkAtStartThenRaisesInitialisedOnce) {
  EXPECT_EQ(CubelaneEnvironment::instance(), env);
  EXPECT_EQ(generator->paints, 0);
  engine->Step(1 / 60.f);
  EXPECT_EQ(generator->env, env);
  EXPECT_EQ(generator->paints, 12) << "2 x 2 columns, 3 layers";
  // Ground at y = 0 to 16 touches the layers starting at 0 and 16 but not the one at 32, leaving 4
  // * 2 chunks.
  EXPECT_EQ(env->chunkCount(), 8u) << "the top layer holds nothing and is dropped";
  EXPECT_TRUE(env->initialized());
  EXPECT_EQ(listener->heard, 1) << "a handler added in a Start of the first frame hears it";
  engine->Step(1 / 60.f, 5);
  EXPECT_EQ(listener->heard, 1);
  // 32 x 32 tops and bottoms plus the outer sides of 17 layers; the chunks hide the faces between them.
  EXPECT_EQ(env->triangleCount(), 2u * (2 * 32 * 32 + 4 * 32 * 17));
  EXPECT_EQ(env->GetTerrainHeight(3, 3), 17.0f);
}

TEST_F(Environment, VoxelsAreAddressedByPosition) {
  engine->Step(1 / 60.f);
  VoxelChunk* chunk = nullptr;
  int index = -1;
  // Coordinates are floored, also below zero: x = -0.5 is voxel -1, which is local 15 of chunk -1.
  // y = 16.9 is local 0 of chunk 1, and z = 15.2 is local 15 of chunk 0.
  ASSERT_TRUE(env->GetVoxelIndex({-0.5f, 16.9f, 15.2f}, chunk, index));
  EXPECT_EQ(chunk->coords(), (Vector3Int{-1, 1, 0}));
  // The position is the chunk's centre, 8 above its lowest corner on each axis.
  EXPECT_EQ(chunk->position(), (Vector3{-8, 24, 8}));
  EXPECT_EQ(index, 0 * 256 + 15 * 16 + 15);
  EXPECT_TRUE(env->GetVoxel({-0.5f, 16.9f, 15.2f}).hasContent());
  EXPECT_FALSE(env->GetVoxel({0, 17.1f, 0}).hasContent());
  EXPECT_EQ(env->GetVoxel({0, 17.1f, 0}).light, 0);
  EXPECT_EQ(env->GetVoxel({0, 10, 0}).light, Voxel::kFullLight);
  // x = 100 lies outside the painted columns, so the lookup fails instead of creating a chunk.
  EXPECT_FALSE(env->GetVoxelIndex({100, 5, 0}, chunk, index));
}

TEST_F(Environment, RayCastOntoAChunkFloorAndABodyLandsOnIt) {
  engine->Step(1 / 60.f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3.5f, 30, -7.5f}, {0, -1, 0}, hit, 50, LayerMask::GetMask({"Voxel"})));
  EXPECT_NEAR(hit.point.y, 17.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_EQ(hit.collider->gameObject(), env->GetChunkAt({3.5f, 16.5f, -7.5f})->object.get());
  EXPECT_EQ(hit.collider->gameObject()->layer(), LayerMask::NameToLayer("Voxel"));
  // The same ray with another mask finds nothing, which shows that the chunk colliders sit on the
  // Voxel layer alone.
  EXPECT_FALSE(Physics::Raycast({3.5f, 30, -7.5f}, {0, -1, 0}, 50, LayerMask::GetMask({"Floor"})));
  EXPECT_FALSE(Physics::Raycast({3.5f, 10, -7.5f}, {0, 1, 0}, 50)) << "from inside the ground";

  GameObject* ball = GameObject::Create("ball");
  ball->transform()->SetPosition({0.5f, 20, 0.5f});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  ball->AddComponent<Rigidbody>();
  engine->Step(1 / 60.f, 120);
  // The ball's centre rests one radius above the surface: 17 + 0.5.
  EXPECT_NEAR(ball->transform()->position().y, 17.5f, 0.05f);
}

TEST_F(Environment, RedrawFollowsChangedVoxelsAndCollectsWalkableTops) {
  engine->Step(1 / 60.f);
  VoxelTriangles tops;
  env->CollectTriangles(tops, true);
  EXPECT_EQ(tops.triangleCount(), 2u * 32 * 32);
  for (const Vector3& v : tops.vertices) EXPECT_EQ(v.y, 17.0f);

  // Dig the column at (5, z = 5) down to y = 10 and redraw its chunk: the ray now meets the bottom of the pit.
  VoxelChunk* chunk = env->GetChunkAt({5, 16, 5});
  // The pit crosses a chunk border: y = 16 belongs to the upper chunk and 10 to 15 to the lower
  // one. The chunk and its origin are therefore looked up again for each voxel.
  for (int y = 10; y <= 16; ++y) {
    VoxelChunk* c = env->GetChunkAt({5, static_cast<float>(y), 5});
    const Vector3Int o = c->originVoxel();
    c->voxels[VoxelChunk::VoxelIndex(5 - o.x, y - o.y, 5 - o.z)].Clear();
  }
  const uint32_t version = chunk->geometryVersion;
  // Both chunks lost voxels, so both are redrawn. The highest voxel left in the column is 9, whose
  // top is at y = 10.
  env->ChunkRedraw(env->GetChunkAt({5, 10, 5}));
  env->ChunkRedraw(chunk);
  EXPECT_GT(chunk->geometryVersion, version);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5.5f, 30, 5.5f}, {0, -1, 0}, hit, 50));
  EXPECT_NEAR(hit.point.y, 10.0f, 1e-4f);
  VoxelTriangles all;
  env->CollectTriangles(all);
  EXPECT_EQ(all.triangleCount(), env->triangleCount());
  // The walkable list holds one entry per triangle, not per vertex.
  EXPECT_EQ(all.walkable.size(), all.triangleCount());
}

TEST(CubelanePlayer, IsTheSingletonOfItsObjectsLife) {
  Engine engine;
  GameObject* avatar = GameObject::Create("avatar");
  auto* player = avatar->AddComponent<CubelanePlayer>();
  EXPECT_EQ(CubelanePlayer::instance(), player);
  // A second player neither replaces the first nor takes over when the first is destroyed, so the
  // instance ends up null while "other" still exists.
  GameObject::Create("other")->AddComponent<CubelanePlayer>();
  EXPECT_EQ(CubelanePlayer::instance(), player);
  Object::Destroy(avatar);
  engine.Step(1 / 60.f);
  EXPECT_EQ(CubelanePlayer::instance(), nullptr);
}

}  // namespace
