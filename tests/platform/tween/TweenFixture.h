#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/ITweenAlpha.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace TweenTest {

// One engine per case, stepped at 60 frames per second unless a case says otherwise.
class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.reset();  // table cases start afresh
    engine = std::make_unique<Platform::Engine>();
  }
  void TearDown() override { engine.reset(); }
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine->Step(dt, frames); }
  int Running() { return engine->GetSystem<Platform::TweenSystem>().activeCount(); }
  Platform::Transform* MakeObject(const std::string& name = "o") {
    return Platform::GameObject::Create(name)->transform();
  }
  std::unique_ptr<Platform::Engine> engine;
  std::vector<std::string> journal;
};

// A fade target that counts what the fade does to it.
class AlphaProbe : public Platform::Component, public Platform::ITweenAlpha {
 public:
  float GetTweenAlpha() const override { return alpha; }
  void SetTweenAlpha(float a) override {
    alpha = a;
    ++writes;
  }
  float alpha = 1.0f;
  int writes = 0;
};

}  // namespace TweenTest
