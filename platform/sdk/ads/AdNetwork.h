#pragma once
// The simulated ad network's shared state: the journal of the latest calls the game made
// ("load interstitial unit-1", "show rewarded unit-2", ...), the answer clock, and the switch that decides where
// answers are raised.
//
// Answers come after a delay of real time (simulated in headless runs), from the engine's async-wait phase at the
// start of a frame. Until the game switches to main-thread events (MobileAds::RaiseAdEventsOnMainThread) each answer
// runs on a thread of its own that is joined at once, so a run stays deterministic while game code still sees a
// foreign thread; afterwards answers run on the main thread. Pending answers are dropped when the engine goes.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RecentRecords.h"

namespace Platform::Sdk {

class AdNetwork {
 public:
  static const RecentRecords<std::string>& journal();
  static void Record(std::string line);
  // Clears the journal, the main-thread switch, the initialisation and the live count (tests, between runs).
  static void Reset();

  static void SetRaiseOnMainThread(bool on);
  static bool initialized();
  static void SetInitialized(bool on);

  // Runs `answer` after realSeconds, where answers are raised (see above).
  static void Answer(float realSeconds, std::function<void()> answer);
  // Runs `answer` now, where answers are raised.
  static void Deliver(const std::function<void()>& answer);

  // Loaded full-screen ads that nobody destroyed yet: an ad dropped without Destroy stays counted, as it would
  // stay alive on the device.
  static int liveAds();
  static void AddLive(int delta);

  // Full-screen ads pause the application while shown; nested shows pause once.
  static void PauseApplication();
  static void ResumeApplication();
};

}  // namespace Platform::Sdk
