#pragma once
// What the simulated ad network answers, set by the runner (--ads, --sdk FILE) and by tests. Each load takes the next
// outcome of the script found for its unit id, else for its format name ("app_open", "interstitial", "rewarded",
// and whatever other formats ask, such as the overlay plugin's), else the default script; the last outcome of a
// sequence repeats. Times are seconds of real time (simulated in headless runs).
//   fill        the load succeeds; a show pays, rewards at rewardAfter and closes at closeAfter
//   nofill      the load fails with "No fill."
//   fail        the load succeeds; the show fails
//   early-close the load succeeds; the show pays and closes at earlyCloseAfter without a reward
// Main thread only, except that reading the script from a joined answer thread is safe (nothing writes meanwhile).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk {

enum class AdOutcome { Fill, NoFill, Fail, EarlyClose };
enum class AdInitMode { Ok, Error, Throw };

struct AdUnitScript {
  std::vector<AdOutcome> outcomes{AdOutcome::Fill};
  float loadDelay = 0.5f;
  float rewardAfter = 4.0f;
  float closeAfter = 5.0f;
  float earlyCloseAfter = 1.0f;
  int64_t paidMicros = 1500;
  std::string currency = "USD";
};

class AdScript {
 public:
  static AdScript& Current();
  // Back to fill everywhere, the initialisation succeeding, no per-key scripts and no loads counted.
  void Reset();

  AdUnitScript defaults;
  std::map<std::string, AdUnitScript> byKey;  // unit id or format name
  AdInitMode init = AdInitMode::Ok;
  float initDelay = 0.5f;

  // The script that applies to a unit of a format.
  const AdUnitScript& ScriptFor(const std::string& format, const std::string& unitId) const;
  // The outcome of the next load of this unit: advances the sequence of the script that applies.
  AdOutcome NextOutcome(const std::string& format, const std::string& unitId);

  static std::optional<AdOutcome> ParseOutcome(const std::string& text);
  static const char* OutcomeName(AdOutcome outcome);

 private:
  std::map<std::string, size_t> served_;  // loads answered per script key ("" for the default)
};

}  // namespace Platform::Sdk
