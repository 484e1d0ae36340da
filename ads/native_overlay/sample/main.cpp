// The native-overlay kit's sample, headless: consent, the ads SDK, a full-screen native overlay with its retries.
//   native_overlay_example [--seconds N] [--unit ID] [--outcome fill|nofill|silent] [--consent MODE]
// Prints the live plugin objects once a second and at the end.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ads/native_overlay/sample/Example.h"
#include "ads/native_overlay/sample/ExampleScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SystemInfo.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/consent/ConsentInformation.h"
#include "platform/sdk/java/OverlayPlugin.h"
#include "platform/sdk/java/OverlayPluginScript.h"

namespace {

// These values stand for every option left out, so a call without arguments runs 10 seconds with a
// filling ad and no consent needed.
struct SampleOptions {
  int seconds = 10;
  std::string unit = Example::kDefaultAdUnitId;
  Platform::Sdk::OverlayOutcome outcome = Platform::Sdk::OverlayOutcome::Fill;
  Platform::Sdk::ConsentMode consent = Platform::Sdk::ConsentMode::NotRequired;
};

// Being noreturn, it lets Parse use a value right after its check, as with the two optionals
// dereferenced below.
[[noreturn]] void Usage(const std::string& problem) {
  std::fprintf(stderr, "%s\nusage: native_overlay_example [--seconds N] [--unit ID] [--outcome fill|nofill|silent] "
                       "[--consent MODE]\n", problem.c_str());
  std::exit(2);
}

SampleOptions Parse(int argc, char** argv) {
  SampleOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Every option takes a value, so this test comes before the flag is looked at: a lone unknown
    // option at the end is reported as missing its value.
    if (i + 1 >= argc) Usage("missing value after " + flag);
    const std::string value = argv[++i];
    if (flag == "--seconds") {
      // atoi returns 0 when no number leads the text, so "abc" and "0" are refused by the same
      // test.
      o.seconds = std::atoi(value.c_str());
      if (o.seconds <= 0) Usage("--seconds takes a positive number");
    } else if (flag == "--unit") {
      if (value.empty()) Usage("--unit takes an ad unit id");
      o.unit = value;
    } else if (flag == "--outcome") {
      auto outcome = Platform::Sdk::OverlayPluginScript::ParseOutcome(value);
      if (!outcome) Usage("unknown outcome " + value);
      o.outcome = *outcome;
    } else if (flag == "--consent") {
      auto mode = Platform::Sdk::ConsentInformation::ParseMode(value);
      if (!mode) Usage("unknown consent mode " + value);
      o.consent = *mode;
    } else {
      Usage("unknown option " + flag);
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const SampleOptions options = Parse(argc, argv);
  Platform::SystemInfo::ReadFromMachine();
  // Consent mode and ad outcome are set before the scene exists, so the sample's first consent
  // request and load already meet them.
  Platform::Sdk::ConsentInformation::SetMode(options.consent);
  // The outcome is filed under the same id that Build gives the sample; under another id it would
  // not apply to the sample's loads.
  Platform::Sdk::OverlayPluginScript::Current().byUnit[options.unit].outcomes = {options.outcome};

  Platform::Engine engine;
  engine.GetSystem<Platform::InputSystem>().SetScreenSize(1080, 2400);
  ExampleScene::Build(options.unit);
  constexpr int kFramesPerSecond = 60;
  for (int second = 1; second <= options.seconds; ++second) {
    // Each pass runs 60 frames of 1/60 s, one second of game time, so the default of 10 seconds
    // makes 600 frames.
    engine.Step(1.0f / kFramesPerSecond, kFramesPerSecond);
    std::printf("[sample] %d s: %d live plugin object(s)\n", second, Platform::Sdk::OverlayPlugin::LiveCount());
  }
  std::printf("[sample] done after %d s: %d live plugin object(s), %d made\n", options.seconds,
              Platform::Sdk::OverlayPlugin::LiveCount(), Platform::Sdk::OverlayPlugin::CreatedCount());
  return 0;
}
