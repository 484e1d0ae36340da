// The kit's sample: consent, then the ads SDK, then a full-screen overlay that is shown or retried every second.
#include <algorithm>
#include <string>
#include <vector>

#include "ads/native_overlay/sample/Example.h"
#include "ads/native_overlay/sample/ExampleScene.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/consent/ConsentInformation.h"
#include "tests/ads/native_overlay/OverlayFixture.h"

namespace OverlayTest {
namespace {

// Adds the ad network and the consent simulation to the overlay fixture, and keeps each log line
// with its time so that tests can compare when things happened.
class ExampleTest : public OverlayFixture {
 protected:
  void SetUp() override {
    // The simulations are shared state outside the engine, so they are put in order before the
    // base class creates one.
    Platform::Sdk::AdNetwork::Reset();
    Platform::Sdk::AdScript::Current().Reset();
    Platform::Sdk::ConsentInformation::SetMode(Platform::Sdk::ConsentMode::FormAccept);
    OverlayFixture::SetUp();
    logToken = Platform::Log::messageReceived().Add([this](const std::string& text, const std::string&,
                                                           Platform::LogType) {
      // Stamps the line with rounded tenths of a second: a text logged at 2.3 s is stored as "23
      // text". TimesOf() reads the number back up to the first space.
      lines.push_back(std::to_string(static_cast<int>(engine->time().realtimeSinceStartup * 10 + 0.5)) + " " + text);
    });
  }
  void TearDown() override {
    // The listener reads engine->time(), so it has to go before the base class destroys the
    // engine.
    Platform::Log::messageReceived().Remove(logToken);
    OverlayFixture::TearDown();
    Platform::Sdk::AdNetwork::Reset();
    Platform::Sdk::ConsentInformation::SetMode(Platform::Sdk::ConsentMode::NotRequired);
  }
  // Tenths of a second at which a line containing `part` was logged.
  std::vector<int> TimesOf(const std::string& part) const {
    std::vector<int> out;
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) out.push_back(std::stoi(l.substr(0, l.find(' '))));
    return out;
  }
  Platform::EventToken logToken = 0;
  std::vector<std::string> lines;
};

TEST_F(ExampleTest, AFillingUnitIsShownAfterConsentAndTheSdkStart) {
  ExampleScene::Build("sample-unit");
  Seconds(6.0f);
  ASSERT_EQ(TimesOf("Consent form loaded").size(), 1u);
  ASSERT_EQ(TimesOf("Ads Provider Initialized.").size(), 1u);
  EXPECT_EQ(TimesOf("[Example] ✅ NativeOverlay loaded successfully.").size(), 1u);
  // Safe to index because of the size checks above; it proves that the overlay waits for the
  // consent form.
  EXPECT_LT(TimesOf("Consent form loaded")[0], TimesOf("NativeOverlay loaded successfully")[0]);
  EXPECT_EQ(TimesOf("[Example] 👁️ NativeOverlay impression recorded.").size(), 1u);
  EXPECT_EQ(TimesOf("[Example] 💰 Ad Paid: 1500").size(), 1u);
  ASSERT_NE(Plugin("sample-unit"), nullptr);
  EXPECT_TRUE(Plugin("sample-unit")->visible());
  EXPECT_TRUE(TimesOf("Call Android Activity Button is not assigned").empty());
}

TEST_F(ExampleTest, ANoFillUnitRetriesEverySecondWithOneLivePlugin) {
  Script("nofill-unit").outcomes = {Platform::Sdk::OverlayOutcome::NoFill};
  ExampleScene::Build("nofill-unit");
  int mostLive = 0;
  // 120 frames are 12 s. The live count is sampled after each one, so a retry that kept its failed
  // predecessor would raise the maximum to 2.
  for (int frame = 0; frame < 120; ++frame) {
    Seconds(0.1f);
    mostLive = std::max(mostLive, Platform::Sdk::OverlayPlugin::LiveCount());
  }
  const std::vector<int> failures = TimesOf("[Example] ❌ Failed to load NativeOverlay: No fill.");
  const std::vector<int> retries = TimesOf("[Example] Retrying LoadAd()...");
  ASSERT_GE(failures.size(), 5u);
  ASSERT_GE(retries.size(), 5u);
  // Each failure is followed by its retry one second later, for as long as the screen runs.
  for (size_t i = 0; i < retries.size(); ++i) EXPECT_EQ(retries[i] - failures[i], 10) << i;
  // A failure at tenth 100 or later means the retries were still going after 10 s.
  EXPECT_GE(failures.back(), 100);
  EXPECT_EQ(mostLive, 1);
}

}  // namespace
}  // namespace OverlayTest
