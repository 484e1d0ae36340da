/*
 * Drives GameController and ShopController through engine steps and watches what reaches the ads
 * and popup interfaces. Two fakes install themselves behind those interfaces, one noting the order
 * of ad calls and the other the time of each network warning. Steps are given as frame length and
 * then count, so Step(0.1f, 160) is 16 seconds. Player data, network mode and the application
 * counters outlive a test, so they are reset or compared by difference.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "state/GameData.h"
#include "state/IInGameAds.h"
#include "state/PlayerData.h"
#include "world/GameController.h"
#include "world/IPopupView.h"
#include "world/ShopController.h"

namespace {

using Ombrel::Building::ShopController;
using Ombrel::Controller::GameController;

// Installs itself on construction and clears the slot on destruction, so it must live as long as
// the code that calls the interface.
class FakeInGameAds : public Ombrel::IInGameAds {
 public:
  FakeInGameAds() { Ombrel::IInGameAds::Set(this); }
  ~FakeInGameAds() override { Ombrel::IInGameAds::Set(nullptr); }
  void StartTimedAds() override { calls.push_back("scheduler"); }
  void ShowBannerTopRight() override { calls.push_back("banner"); }
  std::vector<std::string> calls;
};

// Every blocking query answers false, so no popup holds anything back. Recording a warning reads
// the current engine's clock, so an engine must exist by then.
class FakePopups : public Ombrel::IPopupView {
 public:
  FakePopups() { Ombrel::IPopupView::Set(this); }
  ~FakePopups() override { Ombrel::IPopupView::Set(nullptr); }
  bool AnyPopupShowBlockTouchScreen() override { return false; }
  bool AnyPopupShowBlockAction() override { return false; }
  bool AnyPopupShowBlockMenu() override { return false; }
  void ShowPopupSetting() override {}
  void ShowPopupInternetWarning() override { warnings.push_back(Platform::Engine::current().time().time); }
  void ShowPopupCategoryBot() override {}
  void ShowPopupItems() override {}
  void ShowPopupDefensive(float, int) override {}
  // This answer tells ShopController whether the shop is open; tests switch it through shopShown.
  bool PopupDefensiveShown() override { return shopShown; }
  std::vector<double> warnings;
  bool shopShown = false;
};

class GameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<Platform::Engine>();
    data = Platform::GameObject::Create("GameData")->AddComponent<Ombrel::GameData>();
    data->SetEnabled(false);  // only its switches are read
    Ombrel::PlayerData::Unload();
  }
  void TearDown() override {
    // The engine goes first, while the fakes, being members of the fixture, are still installed.
    engine.reset();
    Ombrel::PlayerData::Unload();
    Platform::Application::SetNetworkMode(Platform::NetworkMode::Auto);
  }
  GameController* Build() {
    return Platform::GameObject::Create("GameController")->AddComponent<GameController>();
  }
  std::unique_ptr<Platform::Engine> engine;
  Ombrel::GameData* data = nullptr;
  FakeInGameAds ads;
  FakePopups popups;
};

TEST_F(GameControllerTest, TheNetworkIsCheckedEveryFiveSecondsOnlyWithTheSwitch) {
  Platform::Application::SetNetworkMode(Platform::NetworkMode::Off);
  Build();
  engine->Step(0.1f, 160);
  EXPECT_TRUE(popups.warnings.empty()) << "switch off: never";
  data->force_wifi_connect = true;
  // These 11 seconds have room for two checks 5 seconds apart. The tolerance of 0.11 below allows
  // for a check coming one 0.1-second frame late.
  engine->Step(0.1f, 110);
  ASSERT_EQ(popups.warnings.size(), 2u);
  EXPECT_NEAR(popups.warnings[1] - popups.warnings[0], 5.0, 0.11);
  Platform::Application::SetNetworkMode(Platform::NetworkMode::On);
  // Six seconds is longer than one interval, so a check falls due and must stay silent.
  engine->Step(0.1f, 60);
  EXPECT_EQ(popups.warnings.size(), 2u) << "the network is back";
}

TEST_F(GameControllerTest, TheHandOverStartsTheSchedulerTheBannerAndTheIntroOnRealTime) {
  Ombrel::PlayerData::NewGame("controller-test");
  Platform::GameObject* intro = Platform::GameObject::Create("Intro");
  intro->SetActive(false);
  GameController* controller = Build();
  controller->effectIntroPlayer = intro;
  engine->Step(0.1f);
  // At half speed the three steps below make 0.3 s of real time but only 0.15 s of game time, so a
  // 0.2 s wait on game time would not be over yet.
  Platform::Time::SetTimeScale(0.5f);
  ASSERT_TRUE(Ombrel::PlayerData::Get()->onLoadingSceneUnload);
  Ombrel::PlayerData::Get()->onLoadingSceneUnload();
  // Checked without a step in between: both ad calls happen inside the hand-over itself, the
  // scheduler first.
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"scheduler", "banner"}));
  engine->Step(0.1f);
  EXPECT_FALSE(intro->activeSelf());
  engine->Step(0.1f, 2);
  EXPECT_TRUE(intro->activeSelf()) << "0.2 s of real time, whatever the time scale";
}

TEST_F(GameControllerTest, LowMemoryReleasesAssetsAndCollects) {
  Build();
  engine->Step(0.1f);
  int assets = Platform::Application::unloadUnusedAssetsCount();
  int collections = Platform::Application::collectGarbageCount();
  engine->SendLowMemory();
  EXPECT_EQ(Platform::Application::unloadUnusedAssetsCount(), assets + 1);
  EXPECT_EQ(Platform::Application::collectGarbageCount(), collections + 1);
}

TEST_F(GameControllerTest, TheShopClockHandsOverWholeRoundsAndOneLongFrameIsOneRound) {
  auto* shop = Platform::GameObject::Create("Shop")->AddComponent<ShopController>();
  engine->Step(0.1f);
  // A round lasts 160 s, so 500 s hold three rounds (480 s) and leave the clock about 20 s into
  // the fourth. Reading the count also clears it, which is why the second read gives 0.
  engine->Step(0.5f, 1000);
  EXPECT_EQ(shop->GetRestockCount(), 3) << "500 s of closed shop";
  EXPECT_EQ(shop->GetRestockCount(), 0) << "opened again at once";
  // About 140 s are left in the round, so this frame overshoots by some 30 s; the next round still
  // starts at the full 160 s.
  engine->Step(170.0f);
  EXPECT_EQ(shop->GetRestockCount(), 1);
  EXPECT_FLOAT_EQ(shop->GetTimeRestock(), 160.0f) << "the overshoot is dropped";
}

// The open shop runs its own rounds; the stand counting them as well would hand them over again at the next opening.
TEST_F(GameControllerTest, TheShopClockStandsStillWhileTheShopIsOpen) {
  // Constructed after the fixture's own popups, this one takes over the slot, so its shopShown is
  // the one that counts here.
  FakePopups popups;
  auto* shop = Platform::GameObject::Create("Shop")->AddComponent<ShopController>();
  engine->Step(0.1f);
  // 50 s of closed shop leave about 110 s of the round.
  engine->Step(0.5f, 100);
  const float left = shop->GetTimeRestock();
  popups.shopShown = true;
  // 170 s would finish a whole round if the clock were running.
  engine->Step(0.5f, 340);
  EXPECT_EQ(shop->GetRestockCount(), 0) << "170 s open";
  EXPECT_FLOAT_EQ(shop->GetTimeRestock(), left);
  popups.shopShown = false;
  // 111 s closed are just enough for the 110 s that were left.
  engine->Step(0.5f, 2 * 111);
  EXPECT_EQ(shop->GetRestockCount(), 1) << "the round goes on from where it stood";
}

}  // namespace
