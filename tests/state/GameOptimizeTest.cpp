/*
 * Checks how the optimisation service picks a quality tier from device facts, answers low memory
 * warnings and stays a single instance. The platform, device facts and quality settings are
 * process-wide, so the fixture saves or resets them around every test. A test sets the facts first
 * and starts the service afterwards, because the tier is chosen during the start. Events go to a
 * recorder that the fixture installs.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemInfo.h"
#include "state/GameOptimize.h"
#include "state/IGameEvents.h"
#include "tests/support/StateFixture.h"

using namespace Ombrel;
using Ombrel::Helper::GameOptimize;
using Ombrel::Helper::QualityDevice;

namespace {

class RecordingEvents : public IGameEvents {
 public:
  void SendEventGame(const std::string& content) override { sent.push_back(content); }
  std::vector<std::string> sent;
};

class GameOptimizeTest : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    savedFacts = Platform::SystemInfo::facts();
    Platform::QualitySettings::Reset();
    IGameEvents::Set(&events);
  }
  // Puts back the platform and the facts as well as the quality level, since these outlive the
  // engine and would otherwise decide the tier in the next test.
  void TearDown() override {
    IGameEvents::Set(nullptr);
    Platform::Application::SetPlatform(Platform::RuntimePlatform::LinuxPlayer);
    Platform::SystemInfo::SetFacts(savedFacts);
    Platform::QualitySettings::Reset();
    StateFixture::TearDown();
  }
  // The step lets the new component run its start, so facts and platform must be set before this
  // is called.
  GameOptimize* StartService() {
    auto* service = Platform::GameObject::Create("GameOptimize")->AddComponent<GameOptimize>();
    Step();
    return service;
  }
  Platform::DeviceFacts savedFacts;
  RecordingEvents events;
};

TEST_F(GameOptimizeTest, DeviceFactsChooseTheTierOnAPhone) {
  // Rows sit on both sides of a limit: 3072 MB is still Low while 3073 MB can reach Balance, 511
  // MB of graphics memory is Low while 512 MB is not, and 7999 MB gives Balance where 8000 MB
  // gives High. The upper-case chip name shows that case does not matter in the match.
  struct Case {
    int ram;
    int gpuMemory;
    int shader;
    int cores;
    const char* chip;
    QualityDevice tier;
    int level;
  } cases[] = {
      {3072, 1024, 50, 8, "Adreno 640", QualityDevice::Low, 0},
      {3073, 512, 50, 4, "Adreno 640", QualityDevice::Low, 0},  // four cores and at most 4096 MB
      {3073, 512, 50, 6, "Adreno 640", QualityDevice::Balance, 1},
      {6000, 511, 50, 8, "Adreno 640", QualityDevice::Low, 0},
      {6000, 1024, 29, 8, "Adreno 640", QualityDevice::Low, 0},
      {7999, 2048, 50, 8, "Adreno 640", QualityDevice::Balance, 1},
      {8000, 2048, 50, 8, "Adreno 640", QualityDevice::High, 2},
      {8000, 1024, 50, 8, "ARM MALI-400 MP", QualityDevice::Low, 0},
      {8000, 2048, 50, 8, "ARM Mali-400 MP", QualityDevice::High, 2},  // the name rule needs less than 2048 MB
      {8000, 1024, 50, 8, "Adreno 330", QualityDevice::Low, 0},
  };
  Platform::Application::SetPlatform(Platform::RuntimePlatform::Android);
  for (const Case& c : cases) {
    Platform::DeviceFacts facts;
    facts.systemMemorySize = c.ram;
    facts.graphicsMemorySize = c.gpuMemory;
    facts.graphicsShaderLevel = c.shader;
    facts.processorCount = c.cores;
    facts.graphicsDeviceName = c.chip;
    Platform::SystemInfo::SetFacts(facts);
    Platform::QualitySettings::Reset();
    // The old engine goes before the next is built. A service left from the previous case would
    // count as the first one, and the new one would be removed.
    engine.reset();
    engine = std::make_unique<Platform::Engine>();
    GameOptimize* service = StartService();
    EXPECT_EQ(service->GetQuality(), c.tier) << c.ram << " MB, " << c.chip;
    EXPECT_EQ(Platform::QualitySettings::GetQualityLevel(), c.level) << c.ram << " MB, " << c.chip;
    // The Low tier runs without a render pipeline asset; the other two have one.
    EXPECT_EQ(Platform::QualitySettings::renderPipelineAssigned(), c.tier != QualityDevice::Low);
  }
}

TEST_F(GameOptimizeTest, ADesktopIsHighWithoutLogging) {
  Platform::DeviceFacts weak;
  // So little memory would mean Low on a phone, so a High result shows that the desktop skips the
  // device rules.
  weak.systemMemorySize = 1024;
  Platform::SystemInfo::SetFacts(weak);
  StateTest::LogCapture log;
  GameOptimize* service = StartService();
  EXPECT_EQ(service->GetQuality(), QualityDevice::High);
  EXPECT_EQ(Platform::QualitySettings::GetQualityLevel(), 2);
  EXPECT_FALSE(log.Contains("quality"));
  EXPECT_FALSE(log.Contains("Total RAM"));
}

TEST_F(GameOptimizeTest, EveryLowMemoryWarningSendsBothEventsAndFreesMemory) {
  GameOptimize* service = StartService();
  // The counters are read first and compared as differences, so whatever earlier tests added does
  // not matter.
  int unloads = Platform::Application::unloadUnusedAssetsCount();
  int collects = Platform::Application::collectGarbageCount();
  engine->SendLowMemory();
  engine->SendLowMemory();
  EXPECT_EQ(events.sent, (std::vector<std::string>{"low_memory", "garbage_collect", "low_memory", "garbage_collect"}));
  EXPECT_EQ(Platform::Application::unloadUnusedAssetsCount(), unloads + 2);
  EXPECT_EQ(Platform::Application::collectGarbageCount(), collects + 2);
  EXPECT_TRUE(service->IsLowMemory());
}

TEST_F(GameOptimizeTest, OneServiceSurvivesAndASecondGoes) {
  GameOptimize* first = StartService();
  auto* second = Platform::GameObject::Create("GameOptimize")->AddComponent<GameOptimize>();
  // A handle turns false once its object is destroyed, whereas the raw pointer would dangle after
  // the step.
  Platform::Handle<Platform::GameObject> secondObject(second->gameObject());
  Step();
  EXPECT_EQ(GameOptimize::Get(), first);
  EXPECT_FALSE(secondObject);
  engine->SendLowMemory();
  // One warning makes two events, so four here would mean that the second service was still
  // listening.
  EXPECT_EQ(events.sent.size(), 2u);  // only the survivor answers

  GameOptimize::SetQualityDevice(QualityDevice::Balance);
  EXPECT_EQ(first->GetQuality(), QualityDevice::Balance);
  EXPECT_EQ(Platform::QualitySettings::GetQualityLevel(), 1);
  // None is no tier to apply: the level set by Balance has to stay at 1.
  GameOptimize::SetQualityDevice(QualityDevice::None);
  EXPECT_EQ(Platform::QualitySettings::GetQualityLevel(), 1);
}

}  // namespace
