// Painting and meshing the city from the game's map, and one physics step with 100 moving bodies and 30 triggers.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/GameLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/voxel/ChunkMesher.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "world/CityMapTerrainGenerator.h"

namespace {

using namespace Platform;
using Ombrel::Map::CityMapTerrainGenerator;

// Reads in binary, so line endings arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadContent(const std::string& name) {
  std::ifstream in(std::string(HM_CONTENT_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An environment with the game's voxels and a city generator on the game's map, not yet started.
struct City {
  // The order matters: the voxel definitions are loaded before UseVoxels hands the environment to
  // the generator, and the generator gets its levels and map text before any benchmark calls Start
  // or Init.
  City() {
    Log::SetQuietInfo(true);
    Hoardmania::Scenes::GameLayers::Install();
    engine = std::make_unique<Engine>();
    env = GameObject::Create("Environment")->AddComponent<CubelaneEnvironment>();
    env->LoadVoxelDefinitions(std::string(HM_CONTENT_DIR) + "/voxels.json");
    gen = std::make_shared<CityMapTerrainGenerator>();
    gen->waterLevel = 16;
    gen->maxHeight = 32;
    gen->UseVoxels(*env);
    gen->cityMapData = ReadContent("city_map.txt");
    env->terrainGenerator = gen;
  }
  // The engine is declared first and so destroyed last, after the generator handle. env is a plain
  // pointer to a component and must not be used once the engine is reset.
  std::unique_ptr<Engine> engine;
  CubelaneEnvironment* env = nullptr;
  std::shared_ptr<CityMapTerrainGenerator> gen;
};

// The whole start of the voxel world: paint every chunk, mesh it, build its Bullet collision mesh.
void BM_CityPaintMeshAndCollide(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Start is measured from a fresh city each time, so no pass finds chunks already built; making
    // the city is kept off the clock.
    City city;
    state.ResumeTiming();
    city.env->Start();
    benchmark::DoNotOptimize(city.env->triangleCount());
    state.PauseTiming();
    state.counters["chunks"] = static_cast<double>(city.env->chunkCount());
    state.counters["triangles"] = static_cast<double>(city.env->triangleCount());
    // Torn down by hand while the timer is paused. Left to the end of the scope, the engine's
    // destruction would run after ResumeTiming and be counted.
    city.engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CityPaintMeshAndCollide)->Unit(benchmark::kMillisecond);

// Painting alone: the generator filling every chunk of the map's bounds.
void BM_CityPaint(benchmark::State& state) {
  City city;
  // Init is called on the generator directly, not through the environment's Start, so nothing is
  // meshed or given collision here.
  city.gen->Init();
  const VoxelBounds b = city.gen->GetPaintBounds();
  const Vector3Int lo = VoxelChunk::CoordsOf(b.min), hi = VoxelChunk::CoordsOf(b.max);
  std::vector<std::unique_ptr<VoxelChunk>> chunks;
  // Both corners are inclusive: lo 0 and hi 1 on an axis make two chunks. They are allocated once
  // and painted again in every pass, so allocating the chunk objects is not measured.
  for (int y = lo.y; y <= hi.y; ++y)
    for (int z = lo.z; z <= hi.z; ++z)
      for (int x = lo.x; x <= hi.x; ++x) chunks.push_back(std::make_unique<VoxelChunk>(Vector3Int{x, y, z}));
  for (auto _ : state)
    for (auto& c : chunks) benchmark::DoNotOptimize(city.gen->PaintChunk(c.get()));
}
BENCHMARK(BM_CityPaint)->Unit(benchmark::kMillisecond);

// Meshing alone: the pure mesher and the geometry build over every painted chunk.
void BM_CityMesh(benchmark::State& state) {
  City city;
  city.env->Start();
  std::vector<PaddedVoxels> padded;
  std::vector<Vector3Int> origins;
  for (VoxelChunk* c : city.env->chunks()) {
    PaddedVoxels p;
    // Each chunk is sampled from -1 to 16, a border of one voxel round its 16, making 18 x 18 x 18
    // = 5832 samples. The border lets the mesher see the neighbours' voxels without touching other
    // chunks.
    for (int y = -1; y <= 16; ++y)
      for (int z = -1; z <= 16; ++z)
        for (int x = -1; x <= 16; ++x) {
          const Vector3Int o = c->originVoxel();
          // The half offset aims at the middle of a voxel, away from rounding at its edge: with
          // origin 16 and x = -1 the sample is at 15.5, in the neighbouring chunk.
          p.set(x, y, z, city.env->GetVoxel({o.x + x + 0.5f, o.y + y + 0.5f, o.z + z + 0.5f}).typeIndex);
        }
    padded.push_back(p);
    // Kept index for index with padded; the timed loop pairs the two by position.
    origins.push_back(c->originVoxel());
  }
  const VoxelTypeTable& table = city.env->typeTable();
  for (auto _ : state)
    for (size_t i = 0; i < padded.size(); ++i)
      benchmark::DoNotOptimize(ChunkGeometry::Build(ChunkMesher::Mesh(padded[i], table), origins[i], table));
}
BENCHMARK(BM_CityMesh)->Unit(benchmark::kMillisecond);

// One physics step on the city floor: 100 capsules walking (their velocity set before every step, as the mover
// does), 30 static house-sized triggers across the streets.
void BM_PhysicsStep100Bodies30Triggers(benchmark::State& state) {
  City city;
  city.env->Start();
  // Seeded after the city has started, so the positions and headings drawn below repeat from run
  // to run whatever was drawn before.
  Random::InitState(7);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("walker");
    go->SetLayer(LayerMask::NameToLayer("Bot"));
    go->transform()->SetPosition({Random::Range(-25.0f, 25.0f), 18.0f, Random::Range(-25.0f, 25.0f)});
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.2f);
    auto* rb = go->AddComponent<Rigidbody>();
    // Keeps the capsules upright; free to rotate, they would tip over on contact.
    rb->SetFreezeRotation(true);
    bodies.push_back(rb);
  }
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("zone");
    go->SetLayer(LayerMask::NameToLayer("House"));
    // A grid of 6 columns by 5 rows, 10 apart: i = 8 is column 2, row 1, at x = -5, z = -10. The
    // boxes are 6 wide, so gaps of 4 remain and walkers pass in and out of triggers.
    go->transform()->SetPosition({-25.0f + (i % 6) * 10.0f, 18.0f, -20.0f + (i / 6) * 10.0f});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({6, 3, 6});
    box->SetIsTrigger(true);
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  std::vector<Vector3> headings;
  // Scaling the unit vector gives the walkers one common speed of 3.5, in different directions.
  for (size_t i = 0; i < bodies.size(); ++i)
    headings.push_back(Vector3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)}.normalized() * 3.5f);
  for (int i = 0; i < 50; ++i) world.OnPhysicsStep(0.02f);  // settle on the floor
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++frame;
    for (size_t i = 0; i < bodies.size(); ++i) {
      // Turning round every 100 steps, 2 s at 0.02 s each, limits a walker to about 7 units before
      // it heads back, so the crowd stays near the triggers however many passes run.
      if (frame % 100 == 0) headings[i] = Vector3{-headings[i].x, 0, -headings[i].z};
      const Vector3 v = bodies[i]->velocity();
      // The vertical speed is passed through unchanged; writing 0 would cancel the fall that
      // gravity has built up.
      bodies[i]->SetVelocity({headings[i].x, v.y, headings[i].z});
    }
    state.ResumeTiming();
    world.OnPhysicsStep(0.02f);
  }
  // Taken after the loop, so it describes the last step only.
  state.counters["pairs"] = static_cast<double>(world.touchingPairCount());
}
BENCHMARK(BM_PhysicsStep100Bodies30Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
