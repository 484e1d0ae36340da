/*
 * Checks that SDK settings from the command line and from a JSON file are either taken over or
 * answered with an error text. ParseRunOptions judges the arguments alone; SdkScript::Apply then
 * reads the named file and sets the current AdScript, the consent mode and the scripted presses,
 * which the tests read back. In both, an empty error means success. The ad script and consent mode
 * are shared by the whole process, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/RunOptions.h"
#include "app/SdkScript.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/consent/ConsentInformation.h"

namespace {

using Hoardmania::App::ParseRunOptions;
using Hoardmania::App::SdkScript;
using namespace Platform::Sdk;

TEST(SdkOptionsTest, TheSdkOptionsAcceptTheirValuesOnly) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  // "x.json" is accepted although no test creates it: parsing checks only that a name is given,
  // and a file that cannot be read is an error later, in Apply.
  const Case cases[] = {{{"--ads", "early-close"}, true},     {{"--ads", "sometimes"}, false},
                        {{"--ads"}, false},                    {{"--consent", "form-decline"}, true},
                        {{"--consent", "yes"}, false},         {{"--sdk", "x.json"}, true},
                        {{"--sdk"}, false}};
  for (const Case& c : cases) EXPECT_EQ(ParseRunOptions(c.args).error.empty(), c.ok) << c.args[0];
}

class SdkScriptTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    // One file per test and process: ctest runs these tests side by side.
    path = std::filesystem::temp_directory_path() /
           ("hm-sdk-script-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()) + ".json");
    // A second call in the same test overwrites the first file, as the path is the same, so
    // TearDown has just one file to remove.
    std::ofstream(path) << text;
    return path.string();
  }
  void TearDown() override {
    std::filesystem::remove(path);
    AdScript::Current().Reset();
    ConsentInformation::SetMode(ConsentMode::NotRequired);
  }
  std::filesystem::path path;
};

TEST_F(SdkScriptTest, TheFileScriptsUnitsFormatsConsentAndPresses) {
  // The options and the file disagree on purpose, to show which one wins for each setting.
  Hoardmania::App::RunOptions o;
  o.ads = "nofill";
  o.consent = "stored";
  o.sdkFile = Write(R"({"ads": {"default": {"paidMicros": 9},
                                "formats": {"rewarded": {"outcomes": ["early-close"]}},
                                "units": {"u1": {"outcomes": ["fill", "fail"], "loadDelay": 2}}},
                       "consent": "form-accept",
                       "press": [{"second": 90, "button": "BtnReward"}]})");
  ASSERT_EQ(SdkScript::Apply(o), "");
  const AdScript& s = AdScript::Current();
  // The default script is merged from two sources: the outcome comes from the option, the paid
  // amount of 9 from the file.
  EXPECT_EQ(s.defaults.outcomes, std::vector<AdOutcome>{AdOutcome::NoFill}) << "--ads gives the default outcome";
  EXPECT_EQ(s.defaults.paidMicros, 9);
  // "any" is not a listed unit, so the entry for the rewarded format answers.
  EXPECT_EQ(s.ScriptFor("rewarded", "any").outcomes, std::vector<AdOutcome>{AdOutcome::EarlyClose});
  EXPECT_EQ(s.ScriptFor("rewarded", "any").paidMicros, 9) << "a format's script starts from the default";
  // Asked for under a format the file does not list, so the delay of 2 can come only from the
  // entry for u1.
  EXPECT_FLOAT_EQ(s.ScriptFor("interstitial", "u1").loadDelay, 2.0f);
  EXPECT_EQ(ConsentInformation::mode(), ConsentMode::FormAccept) << "the file wins over --consent";
  ASSERT_EQ(SdkScript::presses().size(), 1u);
  EXPECT_EQ(SdkScript::presses()[0].button, "BtnReward");
}

TEST_F(SdkScriptTest, UnknownValuesAndBrokenFilesAreErrors) {
  Hoardmania::App::RunOptions o;
  o.sdkFile = Write(R"({"ads": {"default": {"outcomes": ["maybe"]}}, "consent": "perhaps"})");
  std::string error = SdkScript::Apply(o);
  // Both mistakes must appear in the one text, so Apply may not stop at the first it finds.
  EXPECT_NE(error.find("maybe"), std::string::npos) << error;
  EXPECT_NE(error.find("consent"), std::string::npos) << error;
  o.sdkFile = Write("{ not json");
  EXPECT_NE(SdkScript::Apply(o), "");
  o.sdkFile = "/nonexistent/sdk.json";
  EXPECT_NE(SdkScript::Apply(o), "");
}

}  // namespace
