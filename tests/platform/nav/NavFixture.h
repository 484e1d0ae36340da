#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "tests/support/VoxelScene.h"

namespace NavTest {

using Platform::NavMesh;
using Platform::NavMeshPath;
using Platform::NavMeshPathStatus;
using Platform::Vector3;

// One engine per case, a mesh set from a voxel scene, and the warnings and errors logged meanwhile.
class NavFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    logToken = Platform::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType type) {
          if (type != Platform::LogType::Log) problems.push_back(text);
        });
  }
  void TearDown() override {
    Platform::Log::messageReceived().Remove(logToken);
    engine.reset();
  }

  void Use(const Platform::NavMeshBuildInput& input) {
    auto data = Platform::NavMeshBuilder::Build(input);
    ASSERT_NE(data, nullptr);
    NavMesh::SetNavMeshData(std::move(data));
  }
  void Use(const VoxelScene& scene) { Use(scene.Faces()); }

  NavMeshPath Path(Vector3 from, Vector3 to, int mask = NavMesh::AllAreas) {
    NavMeshPath path;
    answered = NavMesh::CalculatePath(from, to, mask, path);
    return path;
  }

  std::unique_ptr<Platform::Engine> engine;
  Platform::EventToken logToken = 0;
  std::vector<std::string> problems;
  bool answered = false;
};

// The walking surface of the test scenes: ground voxels at y = 16.
inline constexpr float kStreet = 17.0f;

inline VoxelScene Ground(int width, int depth) {
  VoxelScene scene;
  scene.Fill({0, 16, 0}, {width - 1, 16, depth - 1});
  return scene;
}

inline float Flat(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

inline float Length(const std::vector<Vector3>& corners) {
  float total = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
  return total;
}

// True when any point of the corner line, sampled every 5 cm, lies inside the footprint.
inline bool Touches(const std::vector<Vector3>& corners, const std::function<bool(Vector3)>& inside) {
  for (size_t i = 1; i < corners.size(); ++i) {
    const int steps = 1 + static_cast<int>(Vector3::Distance(corners[i - 1], corners[i]) / 0.05f);
    for (int s = 0; s <= steps; ++s)
      if (inside(Vector3::Lerp(corners[i - 1], corners[i], float(s) / float(steps)))) return true;
  }
  return false;
}

// Where the corner line first crosses the plane z = planeZ (x of the crossing), or NaN when it never does.
inline float CrossingX(const std::vector<Vector3>& corners, float planeZ) {
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = corners[i - 1], b = corners[i];
    if ((a.z - planeZ) * (b.z - planeZ) > 0.0f || a.z == b.z) continue;
    return a.x + (b.x - a.x) * (planeZ - a.z) / (b.z - a.z);
  }
  return std::nanf("");
}

}  // namespace NavTest
