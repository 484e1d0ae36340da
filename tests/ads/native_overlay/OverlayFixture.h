/*
 * Gives the overlay tests their common course: script a unit, load it, step the engine, then look
 * at the plugin and at what came back. LoadFullScreen's callback fills ad, loaded, error and
 * callbacks, and the log listener fills warnings. The plugin script is shared by all cases, so it
 * is reset at both ends of each one.
 */
#pragma once
// One engine per case with a fresh plugin script, the log lines of the case, and a clock in simulated real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/native_overlay/NativeOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/java/OverlayPlugin.h"
#include "platform/sdk/java/OverlayPluginScript.h"

namespace OverlayTest {

class OverlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Sdk::OverlayPluginScript::Current().Reset();
    engine = std::make_unique<Platform::Engine>();
    token = Platform::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType type) {
          if (type == Platform::LogType::Warning) warnings.push_back(text);
        });
  }
  void TearDown() override {
    Platform::Log::messageReceived().Remove(token);
    // Handles are released while the engine still exists. The live count is checked last, when
    // nothing in the fixture holds an overlay any more.
    ad.reset();
    loaded.clear();
    error.reset();
    engine.reset();
    Platform::Sdk::OverlayPluginScript::Current().Reset();
    EXPECT_EQ(Platform::Sdk::OverlayPlugin::LiveCount(), 0) << "a plugin object outlived its engine";
  }
  // Adding 0.5 rounds to whole frames, so a product slightly under an integer does not lose one:
  // 0.2 s gives 2 steps.
  void Seconds(float s) { engine->Step(0.1f, static_cast<int>(s * 10.0f + 0.5f)); }
  Platform::InputSystem& input() { return engine->GetSystem<Platform::InputSystem>(); }
  Platform::Sdk::OverlayUnitScript& Script(const std::string& unit) {
    // Returned by reference, so a case edits the stored script in place.
    return Platform::Sdk::OverlayPluginScript::Current().byUnit[unit];
  }
  static std::shared_ptr<Platform::Sdk::OverlayPlugin> Plugin(const std::string& unit) {
    return Platform::Sdk::OverlayPlugin::Latest(unit);
  }
  bool Warned(const std::string& part) const {
    for (const auto& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }

  // Loads a full-screen overlay of `unit` and keeps what the callback got (every handle stays held).
  void LoadFullScreen(const std::string& unit) {
    Zelto::Monetize::Ads::NativeOverlay::Load(unit, 30, [this](auto ad, auto error) {
      EXPECT_TRUE(Platform::MainThreadDispatcher::IsMainThread()) << "load callback off the main thread";
      ++callbacks;
      // The parameters hide the members of the same name, hence this->. A later success replaces
      // `ad`, while `loaded` keeps the earlier handles alive.
      if (ad) loaded.push_back(this->ad = ad);
      if (error) this->error = error;
    });
  }

  std::unique_ptr<Platform::Engine> engine;
  Platform::EventToken token = 0;
  std::vector<std::string> warnings;
  std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay> ad;  // the last one loaded
  std::vector<std::shared_ptr<Zelto::Monetize::Ads::NativeOverlay>> loaded;
  std::shared_ptr<Zelto::Monetize::Ads::LoadAdError> error;
  int callbacks = 0;
};

}  // namespace OverlayTest
