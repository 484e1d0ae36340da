#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdScript.h"

namespace SdkTest {

// A fresh engine and ad network per case; frames of 0.1 s so script times land on frame boundaries.
class SdkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    Platform::Sdk::AdNetwork::Reset();
    Platform::Sdk::AdScript::Current().Reset();
  }
  void TearDown() override {
    engine.reset();
    Platform::Sdk::AdNetwork::Reset();
    Platform::Sdk::AdScript::Current().Reset();
  }
  void Seconds(float s) { engine->Step(0.1f, static_cast<int>(s * 10.0f + 0.5f)); }
  std::unique_ptr<Platform::Engine> engine;
};

}  // namespace SdkTest
