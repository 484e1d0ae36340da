#pragma once
// What a run reports when it ends, whichever runner ran it.
#include <cstddef>
#include <string>

namespace Hoardmania::App {

struct RunSummary {
  double gameSeconds = 0.0;
  long long frames = 0;
  double wallSeconds = 0.0;
  size_t objects = 0;
  bool interrupted = false;
  int failedWrites = 0;  // saves or preferences that could not be written
  std::string city;     // what the city held at the end
  std::string loading;  // whether and when the loading screen handed over
};

}  // namespace Hoardmania::App
