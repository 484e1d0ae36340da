#pragma once
// What the native-overlay plugin stand-in answers, per ad unit id, set by the runner (from its --ads / --sdk
// options) and by tests. Each load of a plugin object takes the next outcome of its unit's script (the default script
// for units without one); the last outcome of a sequence repeats. Times are seconds of real time (simulated in
// headless runs), counted from the "load" call or from the show.
//   fill    "onLoadSucceed" after loadSeconds
//   nofill  "onLoadFailed" after loadSeconds, with an error object whose toString is errorMessage
//   silent  no answer at all
// A shown ad raises "onImpression" and "onAdPaid" (paidMicros of currency at precision) at the show and at every
// refresh of the plugin; closeAfter / clickAfter, when above 0, close or click it that long after a show, as a
// player would. errorToStringThrows and paidValueThrows make the Java objects the plugin hands over fail when read.
// Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk {

enum class OverlayOutcome { Fill, NoFill, Silent };

struct OverlayUnitScript {
  std::vector<OverlayOutcome> outcomes{OverlayOutcome::Fill};
  float loadSeconds = 0.5f;
  float closeAfter = 0.0f;
  float clickAfter = 0.0f;
  int64_t paidMicros = 1500;
  std::string currency = "USD";
  int precision = 1;  // Estimated
  std::string errorMessage = "No fill.";
  bool errorToStringThrows = false;
  bool paidValueThrows = false;
};

class OverlayPluginScript {
 public:
  static OverlayPluginScript& Current();
  // Fill everywhere with the defaults above, no unit scripts, no loads counted.
  void Reset();

  OverlayUnitScript defaults;
  std::map<std::string, OverlayUnitScript> byUnit;

  const OverlayUnitScript& ScriptFor(const std::string& unitId) const;
  // The outcome of the next load of this unit; advances its sequence.
  OverlayOutcome NextOutcome(const std::string& unitId);

  static std::optional<OverlayOutcome> ParseOutcome(const std::string& text);  // "fill", "nofill", "silent"
  static const char* OutcomeName(OverlayOutcome outcome);

 private:
  std::map<std::string, size_t> served_;
};

}  // namespace Platform::Sdk
