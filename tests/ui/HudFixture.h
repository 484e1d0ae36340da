/*
 * Gives HUD tests a started game-data registry and a rewarded-ads service whose answers the test
 * decides. Set-up installs the ads, fills the registry and then steps once, so the registry's
 * first frame already finds its bots and names.
 */
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "state/GameData.h"
#include "state/IRewardAds.h"
#include "tests/support/StateFixture.h"

namespace HudTest {

// Rewarded ads scripted by the test: every request waits until the test answers it.
class ScriptedRewardAds : public Ombrel::IRewardAds {
 public:
  void ShowRewardAds(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
  // An answered request stays in the list, so later indexes do not shift and the size counts every
  // request since the last clear. An index out of range throws.
  void Answer(size_t index, bool earned) { pending.at(index)(earned); }
  std::vector<std::function<void(bool)>> pending;
};

// The state fixture with a game-data registry started over four grades of one bot, and scripted rewarded ads.
class HudFixture : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Ombrel::IRewardAds::Set(&ads);
    registry = Platform::GameObject::Create("GameData")->AddComponent<Ombrel::GameData>();
    registry->coinRuntime = std::make_shared<Ombrel::Data::RuntimeLongVariableSO>();
    using Ombrel::Data::ColorType;
    using Ombrel::Data::RarityType;
    // The last two numbers are cost and income per second: a label for the rainbow bot reads $800
    // and 40/s.
    normal = Bot("normal_cat", RarityType::Rare, ColorType::Normal, 100, 5);
    golden = Bot("golden_cat", RarityType::Rare, ColorType::Golden, 200, 10);
    diamond = Bot("diamond_cat", RarityType::Rare, ColorType::Diamond, 400, 20);
    rainbow = Bot("rainbow_cat", RarityType::Rare, ColorType::Rainbow, 800, 40);
    registry->botDataSOs = {normal, golden, diamond, rainbow};
    registry->nameNPCData = "A,B,C,D,E,F,G,H,I";
    Step();
  }
  void TearDown() override {
    // The ads object is a member of the fixture, so the global pointer to it is cleared before the
    // fixture goes away.
    Ombrel::IRewardAds::Set(nullptr);
    StateFixture::TearDown();
  }

  ScriptedRewardAds ads;
  Ombrel::GameData* registry = nullptr;
  const Ombrel::Data::BotDataSO* normal = nullptr;
  const Ombrel::Data::BotDataSO* golden = nullptr;
  const Ombrel::Data::BotDataSO* diamond = nullptr;
  const Ombrel::Data::BotDataSO* rainbow = nullptr;
};

}  // namespace HudTest
