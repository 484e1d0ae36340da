/*
 * Runs the loading scene frame by frame, from its first label to the moment it hands over to the
 * main scene, with fake ads and popups recording what it asks for. Begin registers the scenes and
 * starts the load, a Step lets the screen come up, and ListenForHandOver then hooks the player's
 * unload callback. The table test covers how bar speed, network and launch interstitial move the
 * hand-over time. The other tests look at the order of the hand-over, a missing callback, and a
 * main scene that is slow or cannot load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "scenes/LoadingScreen.h"
#include "state/ContentLibrary.h"
#include "state/GameData.h"
#include "tests/ui/ScreensFakes.h"
#include "tests/support/StateFixture.h"
#include "ui/LoadingScene.h"

using namespace Ombrel;
using Platform::Application;
using Platform::NetworkMode;
using Platform::SceneManager;
using SceneManage::LoadingScene;

namespace {

// The real loading screen beside a registry configured from the shipped data, and a one-object stand-in for the
// main scene (or none at all). The switches are set, and the popup seam taken over, as the loading scene is built,
// before its first frame.
class LoadingSequenceTest : public StateTest::StateFixture {
 protected:
  // The flags are captured by value because the load is asynchronous and the handler may run after
  // Begin has returned. A Step is needed afterwards before the screen can be read.
  void Begin(bool creative = false, bool forceWifi = false, bool withMainScene = true) {
    Platform::SceneRegistry::Clear();
    SceneManager::RegisterScene("LoadingScene", [] {
      Platform::GameObject* registry = Platform::GameObject::Create("GameData");
      ContentLibrary::Configure(*registry->AddComponent<GameData>());
      // The registry has to outlive the loading scene, which is unloaded at the hand-over.
      SceneManager::DontDestroyOnLoad(registry);
      Hoardmania::Scenes::LoadingScreen::Build();
    });
    if (withMainScene) SceneManager::RegisterScene("MainScene", [] { Platform::GameObject::Create("City"); });
    token = SceneManager::sceneLoaded().Add([=, this](const Platform::Scene& scene, Platform::LoadSceneMode) {
      // The event also fires for the main scene, where the switches must not be set again.
      if (scene.name != "LoadingScene") return;
      GameData::Get()->creative_mode = creative;
      GameData::Get()->force_wifi_connect = forceWifi;
      Ombrel::IPopupView::Set(&popups);  // counts the warnings in place of the screen's own registry
    });
    SceneManager::LoadSceneAsync("LoadingScene");
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture, so it must be removed before the fixture goes.
    // The network mode is static and is put back for the next test.
    SceneManager::sceneLoaded().Remove(token);
    Application::SetNetworkMode(NetworkMode::On);
    StateFixture::TearDown();
  }
  LoadingScene* Screen() { return Platform::FindObjectOfType<LoadingScene>(); }
  // Gives an empty string once the screen is gone, which Percent turns into -1 to end the loop in
  // the table test.
  std::string Label() {
    LoadingScene* screen = Screen();
    return screen != nullptr && screen->txtLoadingPercent ? screen->txtLoadingPercent->text() : "";
  }
  // Copies the ad calls made so far, so a test can tell what came before the notification from
  // what came after it.
  void ListenForHandOver() {
    PlayerData::Get()->onLoadingSceneUnload = [this] {
      notifications.push_back(engine->time().time);
      adsAtNotification = ads.Names();
    };
  }
  static int Percent(const std::string& label) { return label.empty() ? -1 : std::stoi(label); }

  ScreensTest::FakeLoadingAds ads;
  ScreensTest::FakePopupView popups;
  Platform::EventToken token = 0;
  std::vector<double> notifications;
  std::vector<std::string> adsAtNotification;
};

struct Timing {
  const char* name;
  bool creative;
  bool forceWifi;
  bool reload;          // the launch interstitial may be asked for
  double heldFrom;      // a launch interstitial is held from this game time on; below 0: never
  double networkFrom;   // the network is reachable from this game time on
  double handOver;      // when the loading-finished notification comes
  double shownAt;       // when the launch interstitial is shown; below 0: never
  bool warnings;        // the internet warning is asked for while waiting
};

// A bar at normal speed takes 15 s. Once the interstitial is shown, the rest fills at about one
// whole bar a second: shown at 3.0 s, the bar stands at 20% and the other 80% takes 0.8 s, giving
// 3.8. Shown at 6.0 s it stands at 40%, giving 6.6. With forced wifi the bar starts only with the
// network, so 4 + 15 = 19. Without it the bar fills anyway and the hand-over waits for the network
// at 20 s.
const Timing kTimings[] = {
    {"factor one", false, false, true, -1, 0, 15.0, -1, false},
    {"creative fills in about 2.4 s", true, false, true, -1, 0, 2.43, -1, false},
    {"held launch interstitial", false, false, true, 0, 0, 3.8, 3.0, false},
    {"launch interstitial held from 5 s", false, false, true, 5.0, 0, 6.6, 6.0, false},
    {"launch interstitial loading", false, false, false, -1, 0, 15.0, -1, false},
    {"force wifi with the network on", false, true, true, -1, 0, 15.0, -1, false},
    {"force wifi, network from 4 s", false, true, true, -1, 4.0, 19.0, -1, true},
    {"network off at the end until 20 s", false, false, true, -1, 20.0, 20.0, -1, false},
};

TEST_F(LoadingSequenceTest, BarSpeedNetworkAndLaunchInterstitialDecideWhenItHandsOver) {
  for (const Timing& t : kTimings) {
    SCOPED_TRACE(t.name);
    // Each row needs a fresh engine, because its times are compared with game time from the start.
    // The fakes are members of the fixture and survive this, so they are cleared by hand below.
    TearDown();
    SetUp();
    ads.calls.clear();
    ads.showTimes.clear();
    ads.reload = t.reload;
    popups.warnings = 0;
    notifications.clear();
    // The count is a running total, so only its growth within this row is compared.
    const int releasedBefore = Application::unloadUnusedAssetsCount();

    Application::SetNetworkMode(t.networkFrom > 0 ? NetworkMode::Off : NetworkMode::On);
    Begin(t.creative, t.forceWifi);
    Step();
    ListenForHandOver();
    int lastPercent = 0;
    int warningsAtNetwork = -1;
    bool monotonic = true;
    // The latest hand-over in the table is at 20 s; the limit of 25 s ends the loop if none comes,
    // and the size check below then fails.
    while (engine->time().time < 25.0 && notifications.empty()) {
      const double now = engine->time().time;
      if (t.networkFrom > 0 && now >= t.networkFrom && warningsAtNetwork < 0) {
        // Taken just before the network returns, so the later comparison shows that no warning was
        // asked for after it.
        warningsAtNetwork = popups.warnings;
        Application::SetNetworkMode(NetworkMode::On);
      }
      if (t.forceWifi && now < t.networkFrom) { EXPECT_EQ(Label(), "0%") << now; }
      // An interstitial is used up by showing it, so it stops being held after the first show.
      ads.held = t.heldFrom >= 0 && now >= t.heldFrom && ads.showTimes.empty();
      Step();
      const int percent = Percent(Label());
      if (percent < 0) break;
      monotonic = monotonic && percent >= lastPercent && percent <= 100;
      lastPercent = percent;
    }
    EXPECT_TRUE(monotonic);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_NEAR(notifications[0], t.handOver, 0.1);
    EXPECT_EQ(lastPercent, 100);
    if (t.shownAt >= 0) {
      ASSERT_EQ(ads.showTimes.size(), 1u);
      EXPECT_NEAR(ads.showTimes[0], t.shownAt, 0.05);
    } else {
      EXPECT_TRUE(ads.showTimes.empty());
    }
    // Asked for every second from the first look at 2 s until the hand-over, unless it cannot be reloaded.
    const int requests = ads.Count("LoadInterstitialOpenAd");
    if (!t.reload || t.creative || t.heldFrom == 0) { EXPECT_EQ(requests, 0); }
    // Looks at 2, 3, and so on up to 15 s make 14 requests, which is 15 - 0 - 1. With the
    // interstitial held from 5 s the formula gives 4. One either way is allowed for a look that
    // falls on the boundary.
    const double waitFrom = t.forceWifi ? t.networkFrom : 0.0;
    const double waitTo = t.heldFrom < 0 ? t.handOver : t.heldFrom;
    if (t.reload && !t.creative && t.heldFrom != 0) {
      EXPECT_NEAR(requests, static_cast<int>(waitTo - waitFrom) - 1, 1);
    }
    if (t.warnings) {
      // Four seconds at 60 frames make about 240 warnings, so 200 leaves room for the first
      // frames.
      EXPECT_GT(warningsAtNetwork, 200);  // about one per frame over 4 s
      EXPECT_EQ(popups.warnings, warningsAtNetwork);
    } else {
      EXPECT_EQ(popups.warnings, 0);
    }

    // The notification comes once; the wait is stopped, the scene goes and unused assets are released once.
    Step(120);
    EXPECT_EQ(notifications.size(), 1u);
    EXPECT_EQ(ads.Count("LoadInterstitialOpenAd"), requests);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(SceneManager::GetSceneByName("LoadingScene").IsValid());
    EXPECT_TRUE(SceneManager::GetSceneByName("MainScene").IsValid());
    EXPECT_EQ(Application::unloadUnusedAssetsCount(), releasedBefore + 1);
    SceneManager::sceneLoaded().Remove(token);
  }
}

TEST_F(LoadingSequenceTest, TheScreenShowsNoughtPercentAtOnceAndAThirdAtFiveSeconds) {
  Begin();
  Step();
  EXPECT_EQ(Label(), "0%");
  EXPECT_FLOAT_EQ(Screen()->sliderLoading->fillAmount(), 0.0f);
  // With the Step above this makes 300 frames, a third of the 15 s bar.
  Step(299);  // five seconds
  EXPECT_EQ(Label(), "33%");
  EXPECT_NEAR(Screen()->sliderLoading->fillAmount(), 1.0f / 3.0f, 0.01f);
}

TEST_F(LoadingSequenceTest, CreativeModeTurnsAdsOffBeforeTheNotificationAllInOneFrame) {
  Begin(true);
  Step();
  long long notifiedFrame = -1;
  bool sceneStillThere = false;
  PlayerData::Get()->onLoadingSceneUnload = [&] {
    notifiedFrame = engine->time().frameCount;
    adsAtNotification = ads.Names();
    sceneStillThere = Screen() != nullptr;
  };
  const int releasedBefore = Application::unloadUnusedAssetsCount();
  // Ten seconds at most, well past the 2.43 s a creative run takes.
  for (int i = 0; i < 600 && notifiedFrame < 0; ++i) Step();
  ASSERT_GE(notifiedFrame, 0);
  EXPECT_EQ(adsAtNotification, (std::vector<std::string>{"ClearAdEnable", "SetHasNoAds", "LoadAdsInGame"}));
  for (const auto& call : ads.calls) EXPECT_EQ(call.frame, notifiedFrame) << call.name;
  EXPECT_TRUE(sceneStillThere);
  // Checked without another Step, so the release must fall in the same frame as the notification.
  EXPECT_EQ(Application::unloadUnusedAssetsCount(), releasedBefore + 1);
}

TEST_F(LoadingSequenceTest, WithoutAHandlerTheHandOverStillUnloadsAndReleases) {
  Begin();
  Step();
  PlayerData::Get()->onLoadingSceneUnload = nullptr;
  const int releasedBefore = Application::unloadUnusedAssetsCount();
  // Sixteen seconds, one more than the bar needs.
  Step(16 * 60);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_FALSE(SceneManager::GetSceneByName("LoadingScene").IsValid());
  EXPECT_EQ(Application::unloadUnusedAssetsCount(), releasedBefore + 1);
  ASSERT_FALSE(ads.calls.empty());
  EXPECT_EQ(ads.calls.back().name, "LoadAdsInGame");
}

TEST_F(LoadingSequenceTest, AMainSceneSlowerThanTheBarKeepsTheBarFullUntilItIsDone) {
  Begin();
  // Frames of 16 s fill the bar in the frame after the load is asked for, while the load reports done a frame later.
  bool sawFullWhileLoading = false;
  for (int i = 0; i < 8 && notifications.empty(); ++i) {
    Step(1, 16.0f);
    // The callback can be hooked only once PlayerData exists, and it is hooked just once.
    if (PlayerData::Get() != nullptr && !PlayerData::Get()->onLoadingSceneUnload) ListenForHandOver();
    if (Label() == "100%" && notifications.empty()) sawFullWhileLoading = true;
  }
  EXPECT_TRUE(sawFullWhileLoading);
  EXPECT_EQ(notifications.size(), 1u);
}

TEST_F(LoadingSequenceTest, AMainSceneThatCannotLoadIsLoggedOnceAndLeavesTheFullBar) {
  // Starts capturing before the load, so a line logged early is counted too.
  StateTest::LogCapture log;
  Begin(false, false, false);
  Step();
  ListenForHandOver();
  // Leaves about five seconds after the bar is full, time enough for a repeated log line to show
  // up.
  Step(20 * 60);
  EXPECT_EQ(Label(), "100%");
  EXPECT_TRUE(notifications.empty());
  EXPECT_NE(Screen(), nullptr);
  int lines = 0;
  for (const auto& [text, type] : log.lines) lines += text.find("LoadingScene: the main scene") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(LoadingPercentText, RoundsHalvesToEvenAndCapsAtAHundred) {
  // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves: one goes down to 12,
  // the other up to 38, both even. Values outside 0 to 1 are held at the ends.
  const std::pair<float, const char*> cases[] = {{0.0f, "0%"},    {0.125f, "12%"}, {0.375f, "38%"},
                                                 {0.57f, "57%"},  {0.994f, "99%"}, {0.996f, "100%"},
                                                 {1.0f, "100%"}, {1.6f, "100%"},  {-0.2f, "0%"}};
  for (const auto& [fill, text] : cases) EXPECT_EQ(LoadingScene::PercentText(fill), text) << fill;
}

}  // namespace
