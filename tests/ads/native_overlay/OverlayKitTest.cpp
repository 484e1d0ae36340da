// The kit: options and their builder, loading, the handle's life, pause forwarding and the failed-load faults.
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/native_overlay/AdsLifecycle.h"
#include "ads/native_overlay/NativeOptionsBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/sdk/java/JavaObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/ads/native_overlay/OverlayFixture.h"

namespace OverlayTest {
namespace {

using namespace Zelto::Monetize::Ads;
using Platform::ScreenOrientation;
using Platform::Sdk::OverlayOutcome;
using Platform::Sdk::OverlayPlugin;

using Kit = OverlayFixture;

// Turns the outcome of a build into text, either the exception's message or "built". With an empty
// template name Template() is not called at all, so the unset case is tested.
std::string BuildError(const std::string& unit, const std::string& templateName) {
  NativeOptions::Builder builder;
  if (!templateName.empty()) builder.Template(templateName);
  try {
    builder.Build(unit);
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "built";
}

TEST_F(Kit, BuildChecksTheUnitIdBeforeTheTemplate) {
  EXPECT_EQ(BuildError("", ""), "AdUnitID must be set.");
  EXPECT_EQ(BuildError("", "banner"), "AdUnitID must be set.");
  EXPECT_EQ(BuildError("u", ""), "Template must be set.");
  EXPECT_EQ(BuildError("u", "banner"), "built");
  // Validation has to throw straight out of the load call, before a plugin is made, so the count
  // must not move.
  const int made = OverlayPlugin::CreatedCount();
  EXPECT_THROW(LoadFullScreen(""), std::invalid_argument);
  EXPECT_EQ(OverlayPlugin::CreatedCount(), made) << "no plugin object before validation";
}

// The 30 s refresh and the muted start come from the builder: options made directly have 0 and
// false.
TEST_F(Kit, BuilderDefaultsAndTheSameOptionsObject) {
  NativeOptions bare;
  EXPECT_EQ(bare._refresh, 0);
  EXPECT_FALSE(bare._muted);
  NativeOptions::Builder builder;
  auto options = builder.Template("banner").Build("u");
  EXPECT_EQ(options->_refresh, 30);
  EXPECT_TRUE(options->_muted);
  // A second Build() returns the same object, so whatever holds the first result shares it.
  EXPECT_EQ(builder.Build("u"), options);
}

TEST_F(Kit, RectangleFormsConvertToATopLeftOrigin) {
  input().SetScreenSize(1920, 1080);
  auto screen = NativeOptions::Builder().PositionAndSize(Platform::Rect{0, 0, 600, 120}).options();
  // Counted from the top of the screen: 1080 - 0 - 120 = 960.
  EXPECT_EQ(screen._y, 960.0f);
  EXPECT_EQ(screen._width, 600.0f);

  Platform::GameObject* root = Platform::GameObject::Create("Canvas");
  Platform::RectTransform::Ensure(root);
  root->AddComponent<Platform::Canvas>();
  Platform::RectTransform* slot = Platform::RectTransform::Create("Slot", root->transform());
  // Anchor and pivot in the bottom left corner make the anchored position (40, 50) the slot's own
  // bottom left corner on screen.
  slot->SetAnchors({0, 0}, {0, 0});
  slot->SetPivot({0, 0});
  slot->SetSizeDelta({300, 100});
  slot->SetAnchoredPosition({40, 50});
  // Gives the new canvas a frame before the slot's place on screen is read.
  engine->Step(0.1f);
  auto ui = NativeOptions::Builder().PositionAndSize(*slot).options();
  EXPECT_EQ(ui._x, 40.0f);
  EXPECT_EQ(ui._y, 1080.0f - 50.0f - 100.0f);
  EXPECT_EQ(ui._width, 300.0f);
  EXPECT_EQ(ui._height, 100.0f);
}

// Orientations that say nothing definite, AutoRotation and Unknown, fall back to portrait.
TEST_F(Kit, OnlyLandscapeOrientationsGiveTheLandscapeTemplate) {
  const std::pair<ScreenOrientation, const char*> cases[] = {
      {ScreenOrientation::Portrait, "portrait"},       {ScreenOrientation::PortraitUpsideDown, "portrait"},
      {ScreenOrientation::AutoRotation, "portrait"},   {ScreenOrientation::Unknown, "portrait"},
      {ScreenOrientation::LandscapeLeft, "landscape"}, {ScreenOrientation::LandscapeRight, "landscape"},
  };
  for (auto [orientation, expected] : cases) {
    input().SetOrientation(orientation);
    EXPECT_EQ(NativeOptions::AutoTemplate(), expected) << static_cast<int>(orientation);
    EXPECT_EQ(NativeOptions::AutoOrientation(), expected) << static_cast<int>(orientation);
  }
}

// No safe area is set, so the insets have to come out as 0. The wide screen alone, with no
// orientation set, selects the landscape template.
TEST_F(Kit, FullScreenWithoutCutOutsHasNoInsets) {
  input().SetScreenSize(2400, 1080);
  LoadFullScreen("u");
  const auto& a = Plugin("u")->arguments();
  EXPECT_EQ(a.paddingTop, 0.0f);
  EXPECT_EQ(a.paddingEnd, 0.0f);
  EXPECT_EQ(a.templateName, "landscape");
  EXPECT_EQ(a.quitType, "inter");
}

TEST_F(Kit, LoadedOverlayRaisesItsEventsOnTheMainThread) {
  // The object that forwards pauses is not there until something is loaded.
  EXPECT_EQ(Platform::GameObject::Find(AdsLifecycle::kObjectName), nullptr);
  LoadFullScreen("u");
  EXPECT_NE(Platform::GameObject::Find(AdsLifecycle::kObjectName), nullptr) << "made at the first load";
  Seconds(1.0f);
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(callbacks, 1);
  std::vector<std::string> raised;
  auto note = [&](std::string what) {
    return [&raised, what] { raised.push_back(what + (Platform::MainThreadDispatcher::IsMainThread() ? "" : "!")); };
  };
  ad->OnImpression.Add(note("impression"));
  ad->OnClicked.Add(note("clicked"));
  ad->OnClosed.Add(note("closed"));
  ad->OnAdPaid.Add([&](const Platform::Sdk::AdValue& v) {
    raised.push_back("paid " + std::to_string(v.Value) + " " + v.CurrencyCode + " " +
                     std::to_string(static_cast<int>(v.Precision)));
  });
  ad->Show();
  Seconds(0.1f);
  Plugin("u")->Click();
  // Closes through the overlay's own button rather than by calling the plugin, so the view's
  // wiring is covered as well.
  Plugin("u")->view().closeButton()->Press();
  Seconds(0.1f);
  EXPECT_EQ(raised, (std::vector<std::string>{"impression", "paid 1500 USD 1", "clicked", "closed"}));
}

// Pausing reaches both overlays, but after "b" is destroyed only "a" hears the resume. Show, Hide
// and the second Destroy on "b" leave no trace in its call list.
TEST_F(Kit, NothingReachesThePluginAfterDestroy) {
  LoadFullScreen("a");
  LoadFullScreen("b");
  Seconds(1.0f);
  // Fetched before the destroy, because a destroyed plugin can no longer be looked up by unit.
  auto first = Plugin("a");
  auto second = Plugin("b");
  ASSERT_NE(ad, nullptr);  // "b"
  engine->SendApplicationPause(true);
  ad->Destroy();
  ad->Show();
  ad->Hide();
  ad->Destroy();
  engine->SendApplicationPause(false);
  EXPECT_EQ(second->calls(), (std::vector<std::string>{"load", "onApplicationPause(true)", "destroy"}));
  EXPECT_EQ(first->calls(), (std::vector<std::string>{"load", "onApplicationPause(true)", "onApplicationPause(false)"}));
}

TEST_F(Kit, FailedLoadsLeaveNoPluginObjectBehind) {
  Script("nofill").outcomes = {OverlayOutcome::NoFill};
  int failures = 0;
  // Each failure starts the next load from inside its own callback, the hardest moment for
  // cleaning up the failed one. The function refers to itself and to `failures`, so both must live
  // until the engine has run the chain to its end.
  std::function<void()> load = [&] {
    NativeOverlay::Load("nofill", 30, [&](auto handle, auto err) {
      EXPECT_EQ(handle, nullptr);
      // The first call and 99 retries make 100 loads; the hundredth failure starts no other.
      if (err && ++failures < 100) load();
    });
  };
  load();
  Seconds(60.0f);
  EXPECT_EQ(failures, 100);
  EXPECT_EQ(OverlayPlugin::LiveCount(), 0);
  // The pause forwarding must let go of failed overlays too, not just the plugin side.
  EXPECT_EQ(AdsLifecycle::registeredCount(), 0);
}

TEST_F(Kit, ASecondLoadReportIsDropped) {
  LoadFullScreen("u");
  Seconds(1.0f);
  ASSERT_EQ(callbacks, 1);
  // The plugin misbehaves: it reports the same load again, once as loaded and once as failed.
  auto callback = Platform::Sdk::JavaObject::Wrap(Plugin("u")->constructorArguments()[0]);
  callback.Call("onLoadSucceed");
  callback.Call("onLoadFailed", Platform::Sdk::JavaValue());
  Seconds(0.1f);
  EXPECT_EQ(callbacks, 1);
  // The late failure must not turn an overlay that was already delivered into an error.
  EXPECT_EQ(error, nullptr);
  EXPECT_TRUE(Warned("unit u reported its load again"));
}

TEST_F(Kit, LateCallbacksOfAGoneHandleAreDropped) {
  LoadFullScreen("u");
  Seconds(1.0f);
  ASSERT_NE(ad, nullptr);
  int raised = 0;
  ad->OnImpression.Add([&] { ++raised; });
  ad->OnAdPaid.Add([&](const Platform::Sdk::AdValue&) { ++raised; });
  ad->Show();  // the plugin answers at once, on its thread; the events wait for the hop
  ad.reset();  // dropping the last reference destroys the overlay
  // `loaded` holds a second reference, so the overlay is destroyed only once both are gone.
  loaded.clear();
  EXPECT_EQ(OverlayPlugin::LiveCount(), 0);
  Seconds(0.2f);
  // The queued events still get their turn on the main thread, but find no handle to raise them
  // on.
  EXPECT_EQ(raised, 0);
}

TEST_F(Kit, AHandleMayBeDestroyedAndDroppedInsideItsOwnCloseHandler) {
  LoadFullScreen("u");
  Seconds(1.0f);
  ASSERT_NE(ad, nullptr);
  // Leaves `ad` as the only reference, so the handler below really drops the last one.
  loaded.clear();
  int closes = 0;
  ad->OnClosed.Add([&] {
    ++closes;
    ad->Destroy();
    ad = nullptr;  // the last reference goes while the handle raises its event
  });
  // Runs after the first handler has let the handle go, so the raise must keep the handler list
  // alive until it ends; two closes prove that it did.
  ad->OnClosed.Add([&] { ++closes; });  // the rest of the raise goes on safely
  ad->Show();
  Seconds(0.1f);
  Plugin("u")->view().closeButton()->Press();
  Seconds(0.1f);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(OverlayPlugin::LiveCount(), 0);
}

}  // namespace
}  // namespace OverlayTest
