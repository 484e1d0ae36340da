// The bridge between the kit and the Java plugin: constructor arguments, plugin calls, callbacks and their threads.
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/native_overlay/AndroidNativeOverlay.h"
#include "ads/native_overlay/LoadAdError.h"
#include "ads/native_overlay/NativeOptionsBuilder.h"
#include "platform/engine/MainThreadDispatcher.h"
#include "platform/sdk/java/OverlayLoadError.h"
#include "platform/sdk/java/OverlayPluginNames.h"
#include "tests/ads/native_overlay/OverlayFixture.h"

namespace OverlayTest {
namespace {

using namespace Zelto::Monetize::Ads;
using Platform::Sdk::JavaObject;
using Platform::Sdk::JavaValue;

// Starts at 1 because argument 0 is the callback object, which is checked by type instead. The
// Java type name is part of each text, so 20 passed as a float instead of a long fails the
// comparison.
std::vector<std::string> Described(const std::vector<JavaValue>& args) {
  std::vector<std::string> out;
  for (size_t i = 1; i < args.size(); ++i) out.push_back(args[i].typeName() + " " + args[i].ToLogText());
  return out;
}

using Bridge = OverlayFixture;

// The rectangle is given from the bottom of the screen and the plugin wants it from the top: 1080
// - 950 - 120 = 10, hence "float 10.0f" for y. Quit's two 20s arrive as the end and top insets,
// with start and bottom at 0, and Refresh(20) becomes a long.
TEST_F(Bridge, BannerPluginGetsItsFifteenArgumentsInOrderAndType) {
  input().SetScreenSize(2400, 1080);
  NativeOptions::Builder builder;
  builder.PositionAndSize(Platform::Rect{1790, 950, 600, 120})
      .Orientation("landscape")
      .Template("banner")
      .Quit("none", 20, 20)
      .Refresh(20);
  NativeOverlay::Load(*builder.Build("banner-unit"), nullptr);
  auto plugin = Plugin("banner-unit");
  ASSERT_NE(plugin, nullptr);
  const auto& args = plugin->constructorArguments();
  // Fifteen with the callback, so Described() returns fourteen texts.
  ASSERT_EQ(args.size(), 15u);
  EXPECT_TRUE(args[0].IsAssignableTo(AndroidNativeOverlay::kOverlayPluginCallback));
  EXPECT_EQ(Described(args), (std::vector<std::string>{
                                 "java.lang.String \"banner-unit\"", "long 20L", "float 1790.0f", "float 10.0f",
                                 "float 600.0f", "float 120.0f", "java.lang.String \"banner\"",
                                 "java.lang.String \"landscape\"", "java.lang.String \"none\"",
                                 "float 0.0f",   // start
                                 "float 20.0f",  // end
                                 "float 20.0f",  // top
                                 "float 0.0f",   // bottom
                                 "boolean true"}));
}

TEST_F(Bridge, FullScreenLoadUnderAnEightyPixelTopBand) {
  input().SetScreenSize(1080, 2400);
  // The safe area ends at 2320 of 2400 pixels counted from the bottom, which leaves 2400 - 2320 =
  // 80 above it. That is the third of the four insets, while the overlay itself still covers all
  // 2400.
  input().SetSafeArea({0, 0, 1080, 2320});
  LoadFullScreen("inter-unit");
  EXPECT_EQ(Described(Plugin("inter-unit")->constructorArguments()),
            (std::vector<std::string>{"java.lang.String \"inter-unit\"", "long 30L", "float 0.0f", "float 0.0f",
                                      "float 1080.0f", "float 2400.0f", "java.lang.String \"portrait\"",
                                      "java.lang.String \"portrait\"", "java.lang.String \"inter\"", "float 0.0f",
                                      "float 0.0f", "float 80.0f", "float 0.0f", "boolean true"}));
}

// Calls made after Destroy() must be dropped without an error, including a second Destroy(), so
// the plugin's call list ends with one "destroy".
TEST_F(Bridge, OperationsCallThePluginByNameAndNothingAfterDestroy) {
  auto client = NativeOptions::Builder().Template("banner").Build("u")->GetClient();
  client->Load();
  Seconds(1.0f);
  client->Show();
  client->Hide();
  client->OnApplicationPause(true);
  client->Destroy();
  client->Show();
  client->OnApplicationPause(false);
  client->Destroy();
  EXPECT_EQ(Plugin("u"), nullptr);  // destroyed
  // Plugin("u") no longer finds the destroyed object, so its call list is reached through the
  // client that still holds it.
  auto& plugin = static_cast<AndroidNativeOverlay&>(*client).plugin();
  EXPECT_EQ(static_cast<Platform::Sdk::OverlayPlugin&>(*plugin.instance()).calls(),
            (std::vector<std::string>{"load", "show", "hide", "onApplicationPause(true)", "destroy"}));
}

// Each event is recorded by name, with "!" appended if its handler ran off the main thread, so one
// comparison checks order, payload and thread.
TEST_F(Bridge, CallbacksHopToTheMainThreadAndSkipWithoutHandlers) {
  auto client = NativeOptions::Builder().Template("banner").Build("u")->GetClient();
  std::vector<std::string> raised;
  auto note = [&](const char* what) {
    return [&raised, what] { raised.push_back(std::string(what) + (Platform::MainThreadDispatcher::IsMainThread() ? "" : "!")); };
  };
  client->Load();
  Seconds(1.0f);  // onLoadSucceed arrives with no handler: nothing happens
  client->OnImpression().Add(note("impression"));
  client->OnClicked().Add(note("clicked"));
  client->OnClosed().Add(note("closed"));
  client->OnAdPaid().Add([&](const Platform::Sdk::AdValue& v) {
    raised.push_back("paid " + std::to_string(v.Value) + " " + v.CurrencyCode);
  });
  client->Show();
  // The plugin has already answered by now, but its events are queued until the engine's next
  // step.
  EXPECT_TRUE(raised.empty()) << "raised on the Java thread's call, before the hop";
  Seconds(0.1f);
  auto plugin = Plugin("u");
  plugin->Click();
  plugin->Close();
  Seconds(0.1f);
  EXPECT_EQ(raised, (std::vector<std::string>{"impression", "paid 1500 USD", "clicked", "closed"}));
  client->Destroy();

  // A failed load nobody listens to: no error object is read, nothing else happens.
  Script("bad").outcomes = {Platform::Sdk::OverlayOutcome::NoFill};
  // Reading the error text would throw, so this case would notice if the client touched the error
  // without a listener.
  Script("bad").errorToStringThrows = true;
  auto unheard = NativeOptions::Builder().Template("banner").Build("bad")->GetClient();
  unheard->Load();
  Seconds(1.0f);
  // Confirms that the load really failed, so the silence is not just a load that never ended.
  EXPECT_EQ(Plugin("bad")->state(), Platform::Sdk::OverlayPlugin::State::Failed);
  unheard->Destroy();
}

// The text comes from the Java object or from the given string. If the object throws while being
// read, a fixed text replaces it; an empty string counts as no message, and an error around an
// empty JavaObject prints its type name.
TEST_F(Bridge, LoadErrorMessages) {
  auto errorObject = [](std::string text, bool throws) {
    return JavaObject::Wrap(JavaValue::Object(std::make_shared<Platform::Sdk::OverlayLoadError>(text, throws)));
  };
  EXPECT_EQ(LoadAdError(errorObject("No fill.", false)).Message(), "No fill.");
  EXPECT_EQ(LoadAdError(errorObject("No fill.", true)).Message(), "(android error)");
  EXPECT_EQ(LoadAdError(std::string("Timed out")).Message(), "Timed out");
  EXPECT_EQ(LoadAdError(std::string()).Message(), std::nullopt);
  EXPECT_EQ(LoadAdError(JavaObject()).ToString(), "Zelto.Monetize.Ads.LoadAdError");
}

// Takes the unreadable error along the whole path: the callback still arrives, with the
// replacement text and without an ad.
TEST_F(Bridge, FailedLoadReachesTheCallbackWithTheErrorText) {
  Script("bad").outcomes = {Platform::Sdk::OverlayOutcome::NoFill};
  Script("bad").errorToStringThrows = true;
  LoadFullScreen("bad");
  Seconds(1.0f);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->Message(), "(android error)");
  EXPECT_EQ(ad, nullptr);
}

// Two ways to lose a paid event. For "u" the value is read and the handler throws, so the warning
// can name the amount and the exception. For "broken" reading the value throws first, so no
// handler runs and the amount is reported as unread. In neither case may the exception leave the
// engine's step.
TEST_F(Bridge, LostPaidEventsAreLoggedWithUnitAndAmount) {
  Script("broken").paidValueThrows = true;
  int paid = 0;
  for (const char* unit : {"u", "broken"}) {
    LoadFullScreen(unit);
    Seconds(1.0f);
    ASSERT_NE(ad, nullptr);
    ad->OnAdPaid.Add([&](const Platform::Sdk::AdValue&) {
      // Counted before the throw, so a handler that fails still shows that it was called.
      ++paid;
      throw std::runtime_error("revenue report failed");
    });
    ad->Show();
    Seconds(0.1f);
  }
  EXPECT_EQ(paid, 1) << "nothing raised when the value cannot be read";
  EXPECT_TRUE(Warned("paid event of unit u lost (1500 micros): revenue report failed"));
  EXPECT_TRUE(Warned("paid event of unit broken lost (amount unread)"));
}

// Both sides keep their own copy of the class names, and a mismatch would only show when the class
// is looked up at run time. The strings are compared by content and need no engine.
TEST(OverlayNames, BridgeConstantsEqualTheJavaSide) {
  EXPECT_STREQ(AndroidNativeOverlay::kOverlayPluginClass, Platform::Sdk::OverlayPluginNames::kOverlayPlugin);
  EXPECT_STREQ(AndroidNativeOverlay::kOverlayPluginCallback,
               Platform::Sdk::OverlayPluginNames::kOverlayPluginCallback);
  EXPECT_NE(std::string(AndroidNativeOverlay::kOverlayPluginClass).find(".zeltonativeads."), std::string::npos);
}

}  // namespace
}  // namespace OverlayTest
