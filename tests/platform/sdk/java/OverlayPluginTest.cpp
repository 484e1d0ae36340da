// The native-overlay plugin stand-in, driven directly through the bridge with a recording callback.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/sdk/java/JavaObject.h"
#include "platform/sdk/java/JavaProxy.h"
#include "platform/sdk/java/OverlayPlugin.h"
#include "platform/sdk/java/OverlayPluginNames.h"
#include "platform/sdk/java/OverlayPluginScript.h"
#include "platform/sdk/ads/AdPlaceholder.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace Platform::Sdk;

// Logs each callback twice: "name@time" goes into calls and the bare name into names. A recorder
// is shared by the plugin objects a test makes, so entries from different objects mix in one list
// and tests clear it between phases.
class Recorder : public JavaProxy {
 public:
  explicit Recorder(Platform::Engine& engine) : JavaProxy(OverlayPluginNames::kOverlayPluginCallback) {
    // The handler copies m, which points at a string literal and so stays valid after the loop.
    // The engine is captured by reference, so it has to outlive this recorder.
    for (const char* m : {"onLoadSucceed", "onLoadFailed", "onClosed", "onClicked", "onImpression", "onAdPaid"})
      Bind(m, [this, m, &engine](const std::vector<JavaValue>&) {
        char at[32];
        std::snprintf(at, sizeof at, "@%.1f", engine.time().realtimeSinceStartup);
        calls.push_back(m + std::string(at));
        // Sticky: once a callback has arrived on the main thread the flag stays true, so one check
        // at the end of a test covers the whole run.
        offMain = offMain || Platform::MainThreadDispatcher::IsMainThread();
        names.push_back(m);
        return JavaValue();
      });
  }
  std::vector<std::string> calls, names;
  bool offMain = false;  // true when a callback ever came on the main thread
};

class OverlayPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script is reached through Current() rather than owned by the fixture, so it is reset
    // both before and after a test. Otherwise an outcome set for one unit could reach the next
    // test.
    OverlayPluginScript::Current().Reset();
    engine = std::make_unique<Platform::Engine>();
    recorder = std::make_unique<Recorder>(*engine);
  }
  void TearDown() override {
    // Order matters: the plugin object was built with the recorder, and the recorder's handlers
    // read the engine's clock, so each is released before what it depends on.
    plugin = {};
    recorder.reset();
    engine.reset();
    OverlayPluginScript::Current().Reset();
  }
  // Replaces the fixture's plugin and so drops that handle's hold on the previous object. The
  // refresh interval is in seconds, with 0 in the tests that expect no refresh, and quit "none"
  // leaves out the close control.
  JavaObject Make(const std::string& unit, int64_t refresh, const std::string& quit = "inter") {
    // The first four floats are x, y, width and height with y counted from the top. The later four
    // are insets for the close control: 20 from the top and 20 from the end.
    plugin = JavaObject(OverlayPluginNames::kOverlayPlugin, *recorder, unit, refresh, 0.0f, 0.0f, 600.0f, 120.0f,
                        "banner", "landscape", quit, 0.0f, 20.0f, 20.0f, 0.0f, true);
    return plugin;
  }
  // A second plugin object, as the kit makes for a full-screen ad on a 1280 x 720 screen.
  JavaObject FullScreen() {
    // Returned without touching the plugin member, so a test can hold this object and a banner
    // from Make at the same time.
    return JavaObject(OverlayPluginNames::kOverlayPlugin, *recorder, std::string("full"), int64_t{0}, 0.0f, 0.0f,
                      1280.0f, 720.0f, std::string("medium"), std::string("landscape"), std::string("inter"), 0.0f,
                      20.0f, 20.0f, 0.0f, true);
  }
  // Unchecked downcast, valid only while plugin holds an overlay object. It resolves whatever
  // plugin refers to now, so call it again after Make rather than keeping the reference.
  OverlayPlugin& Java() { return static_cast<OverlayPlugin&>(*plugin.instance()); }
  // Advances in steps of 0.1 s. Adding 0.5 before the cast rounds to the nearest count, so 0.4
  // becomes 4.5 and then 4 steps, and a product just under a whole number loses none.
  void Seconds(float s) { engine->Step(0.1f, static_cast<int>(s * 10.0f + 0.5f)); }

  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<Recorder> recorder;
  JavaObject plugin;
};

TEST_F(OverlayPluginTest, LoadAnswersOnceAfterHalfASecondOnAJavaThread) {
  // Only "bad" is scripted; "good" has no entry and gets the default, a successful load.
  OverlayPluginScript::Current().byUnit["bad"].outcomes = {OverlayOutcome::NoFill};
  for (const char* unit : {"good", "bad"}) {
    recorder->names.clear();
    Make(unit, 0).Call("load");
    Java().load();  // a second load is ignored: one report per object
    // The two waits bracket the half second: nothing by 0.4 s, one report by 0.6 s.
    Seconds(0.4f);
    EXPECT_TRUE(recorder->names.empty()) << unit;
    Seconds(0.2f);
    EXPECT_EQ(recorder->names, std::vector<std::string>{std::string(unit) == "good" ? "onLoadSucceed" : "onLoadFailed"});
    // Long enough for a report from the second load to show up, had it not been ignored.
    Seconds(2.0f);
    EXPECT_EQ(recorder->names.size(), 1u) << unit;
  }
  EXPECT_FALSE(recorder->offMain);
}

TEST_F(OverlayPluginTest, ShowPaysAtOnceAndAtEachRefreshWhileVisible) {
  Make("u", 20).Call("load");
  Seconds(1.0f);
  // Drops the load report, so the list below holds only what show and the refreshes raise.
  recorder->calls.clear();
  plugin.Call("show");  // at 1 s
  // Show at 1 s plus 20 s steps gives 21 and 41. The next would be 61, but hide comes at 46.
  Seconds(45.0f);       // refreshes at 21 and 41 s
  plugin.Call("hide");
  Seconds(30.0f);  // hidden: no refresh
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"onImpression@1.0", "onAdPaid@1.0",
                                                       "onImpression@21.0", "onAdPaid@21.0",
                                                       "onImpression@41.0", "onAdPaid@41.0"}));
  plugin.Call("show");  // shown again: a new impression, one refresh chain only
  Seconds(20.0f);
  // This show is at 76 s, so two entries at once and two at 96 s join the earlier six. A chain
  // left over from the first show would also fire at 81 s and make twelve.
  EXPECT_EQ(recorder->calls.size(), 10u);
}

TEST_F(OverlayPluginTest, ClicksAndTheCloseControlReachTheCallback) {
  Make("u", 0).Call("load");
  Seconds(1.0f);
  plugin.Call("show");
  ASSERT_TRUE(Java().view().shown());
  ASSERT_NE(Java().view().closeButton(), nullptr);
  recorder->names.clear();
  // No engine step follows the presses, so both callbacks must be raised within Press itself.
  Java().view().adButton()->Press();
  Java().view().closeButton()->Press();
  EXPECT_EQ(recorder->names, (std::vector<std::string>{"onClicked", "onClosed"}));
  EXPECT_FALSE(Java().visible());
  // The log holds calls made on the object from outside; closing by the button hides the ad
  // without adding an entry.
  EXPECT_EQ(Java().calls(), (std::vector<std::string>{"load", "show"}));

  Make("banner", 0, "none").Call("load");
  Seconds(1.0f);
  plugin.Call("show");
  EXPECT_EQ(Java().view().closeButton(), nullptr);  // quit "none": no close control
}

TEST_F(OverlayPluginTest, LiveObjectsEndWithDestroyOrTheLastReference) {
  // The count is shared by all overlay objects, so the test compares against a baseline instead of
  // assuming zero.
  const int before = OverlayPlugin::LiveCount();
  Make("a", 0);
  // Copies the handle, not the object: the count rises by one for two references.
  JavaObject kept = plugin;
  EXPECT_EQ(OverlayPlugin::LiveCount(), before + 1);
  plugin.Call("destroy");
  EXPECT_EQ(OverlayPlugin::LiveCount(), before);
  plugin.Call("show");  // destroyed: nothing drawn, nothing raised
  EXPECT_FALSE(Java().visible());

  Make("b", 0);
  // Releases the last reference to "a", which destroy already took off the count. It must not be
  // subtracted twice, so only "b" remains counted.
  kept = {};
  EXPECT_EQ(OverlayPlugin::LiveCount(), before + 1);
  plugin = {};
  EXPECT_EQ(OverlayPlugin::LiveCount(), before);
}

// A full-screen ad of either stand-in lies above a banner, so a banner is never drawn over one nor takes its taps.
TEST_F(OverlayPluginTest, FullScreenAdsLieAboveTheBanner) {
  Make("strip", 0, "none").Call("load");
  Seconds(0.6f);
  Java().show();
  JavaObject full = FullScreen();
  auto& fullScreen = static_cast<OverlayPlugin&>(*full.instance());
  fullScreen.load();
  Seconds(0.6f);
  // Raycast points have y growing upwards: 660 on a 720 high screen is 60 from the top, the middle
  // of the 600 x 120 banner.
  const Platform::Vector2 onBanner{300.0f, 660.0f};
  auto& events = engine->GetSystem<Platform::EventSystem>();
  auto topAt = [&] { return events.Raycast(onBanner).gameObject.get(); };
  EXPECT_EQ(topAt(), Java().view().adButton()->gameObject());

  fullScreen.show();
  Seconds(0.1f);
  EXPECT_EQ(topAt(), fullScreen.view().adButton()->gameObject()) << "shown after the banner";
  fullScreen.hide();
  Java().hide();
  Java().show();  // the banner drawn anew, later than the full-screen ad was
  fullScreen.show();
  Seconds(0.1f);
  EXPECT_EQ(topAt(), fullScreen.view().adButton()->gameObject()) << "whichever came first";

  fullScreen.hide();
  // The banner is still shown here, so the placeholder has to win over a drawn banner, not an
  // empty screen.
  const int placeholder = AdPlaceholder::Show("Ad: interstitial unit", [] {});
  Seconds(0.1f);
  Platform::GameObject* hit = topAt();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "Panel") << "the ad network's full-screen placeholder";
  AdPlaceholder::Hide(placeholder);
}

// Loaded for a larger window than it is shown in, a full-screen ad still keeps its close control on the screen.
TEST_F(OverlayPluginTest, AFullScreenAdShownAfterTheWindowShrankKeepsItsCloseOnScreen) {
  JavaObject full = FullScreen();
  auto& ad = static_cast<OverlayPlugin&>(*full.instance());
  ad.load();
  Seconds(0.6f);
  engine->GetSystem<Platform::InputSystem>().SetScreenSize(800, 600);
  ad.show();
  Seconds(0.1f);
  ASSERT_NE(ad.view().closeButton(), nullptr);
  Platform::Vector3 c[4];
  // Corner 0 is the bottom left and corner 2 the top right, so these two bound the button.
  ad.view().closeButton()->GetComponent<Platform::RectTransform>()->GetWorldCorners(c);
  EXPECT_LE(c[2].x, 800.0f);
  EXPECT_LE(c[2].y, 600.0f);
  EXPECT_GE(c[0].x, 0.0f);
  const Platform::Vector2 centre{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  auto& input = engine->GetSystem<Platform::InputSystem>();
  // Goes through touch input instead of Press(), so the button must really be hit at that point.
  // Press and release get a step each so that the engine processes them separately.
  input.PressFinger(0, centre);
  Seconds(0.1f);
  input.ReleaseFinger(0, centre);
  Seconds(0.1f);
  EXPECT_FALSE(ad.visible()) << "its close control closes it";
}

}  // namespace

