#pragma once
// Command line of the hoardmania executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"

namespace Hoardmania::App {

// The longest run --seconds takes: about eleven and a half days of game time, far past any soak, well short of
// "never ends".
inline constexpr double kMaxSeconds = 1000000.0;

struct RunOptions {
  bool headless = false;
  std::optional<double> seconds;  // game time to run; unset: until quit
  std::string dataDir;            // empty: the default persistent folder
  uint64_t seed = 0;
  bool seedGiven = false;
  Platform::NetworkMode network = Platform::NetworkMode::Auto;
  std::string screenshot;
  std::string ads;      // the ad network's default outcome: fill, nofill, fail or early-close ("" = fill)
  std::string consent;  // the consent service's mode ("" = notrequired)
  std::string sdkFile;  // a JSON script of the SDK stand-ins
  bool showHelp = false;
};

struct ParseResult {
  RunOptions options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseRunOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace Hoardmania::App
