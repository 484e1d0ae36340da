/*
 * Builds what the city map tests share and counts the errors logged once set-up is done. Voxel
 * definitions are loaded into env before gen takes them over, and the three templates are
 * registered under the names that gen's fields carry. TearDown undoes the process-wide parts, the
 * log handler and the template registry, so that they do not reach the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "scenes/GameLayers.h"
#include "platform/voxel/CubelaneEnvironment.h"
#include "world/CityMapTerrainGenerator.h"

namespace WorldTest {

using namespace Platform;
using Ombrel::Map::CityMapTerrainGenerator;
using Zone = CityMapTerrainGenerator::ZoneType;

// An engine, an environment holding the game's voxel definitions, and a generator wired to them with waterLevel 16.
// The gate templates are plain tagged objects.
class CityMapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Hoardmania::Scenes::GameLayers::Install();
    engine = std::make_unique<Engine>();
    TemplateRegistry::Register("GateStart", [] { return Tagged("GateStart"); });
    TemplateRegistry::Register("GateEnd", [] { return Tagged("GateEnd"); });
    TemplateRegistry::Register("PlayerHouse", [] { return Tagged("PlayerHouse"); });
    env = GameObject::Create("Environment")->AddComponent<CubelaneEnvironment>();
    // A fatal failure here ends SetUp and GoogleTest skips the test body, so no test paints
    // without definitions.
    ASSERT_TRUE(env->LoadVoxelDefinitions(std::string(HM_CONTENT_DIR) + "/voxels.json"));
    gen = std::make_shared<CityMapTerrainGenerator>();
    gen->waterLevel = 16;
    gen->maxHeight = 32;
    gen->UseVoxels(*env);
    gen->gateStart = Template{"GateStart"};
    gen->gateEnd = Template{"GateEnd"};
    gen->playerHouse = Template{"PlayerHouse"};
    errors = 0;
    // The handler captures this, so TearDown must remove it before the fixture is destroyed.
    token = Log::messageReceived().Add([this](const std::string& text, const std::string&, LogType t) {
      if (t == LogType::Error) ++errors, lastError = text;
    });
  }
  void TearDown() override {
    Log::messageReceived().Remove(token);
    engine.reset();
    TemplateRegistry::Clear();
  }
  static GameObject* Tagged(const char* tag) {
    GameObject* go = GameObject::Create(tag);
    go->SetTag(tag);
    return go;
  }
  static std::string ReadContent(const std::string& name) {
    std::ifstream in(std::string(HM_CONTENT_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The name of the voxel painted at a world position, "" for an empty cell.
  std::string VoxelNameAt(VoxelChunk& chunk, int x, int y, int z) const {
    // Indices are local to the chunk, so the position must lie inside it: world (-2, 16, 0) in
    // chunk (-1, 1, 0), whose origin is (-16, 16, 0), becomes local (14, 0, 0).
    const Vector3Int o = chunk.originVoxel();
    const Voxel v = chunk.voxels[VoxelChunk::VoxelIndex(x - o.x, y - o.y, z - o.z)];
    // Type indices count from 1, so type 1 is definition 0.
    return v.hasContent() ? env->voxelDefinitions()[v.typeIndex - 1]->name : "";
  }

  std::unique_ptr<Engine> engine;
  CubelaneEnvironment* env = nullptr;
  std::shared_ptr<CityMapTerrainGenerator> gen;
  int errors = 0;
  std::string lastError;
  EventToken token = 0;
};

}  // namespace WorldTest
