/*
 * Gives each render test its own engine, a way to step frames, and a vector comparison.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace RenderTest {

// One engine per case on the default 1280 x 720 screen.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<Platform::Engine>(); }
  void TearDown() override { engine.reset(); }
  // Runs one frame of a sixtieth of a second unless told otherwise.
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine->Step(dt, frames); }
  std::unique_ptr<Platform::Engine> engine;
};

// Compares each component separately, so a failure names the axis.
inline void ExpectNear(Platform::Vector3 got, Platform::Vector3 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

}  // namespace RenderTest
