#pragma once
// Inside platform/nav only: Recast's build context, with its warnings and errors sent to the engine log and its
// timers left off.
#include <Recast.h>

#include <string>

#include "platform/engine/Log.h"

namespace Platform {

class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }
  int errorCount() const { return errors_; }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_PROGRESS) return;
    const std::string text = "NavMeshBuilder: " + std::string(message, static_cast<size_t>(length > 0 ? length : 0));
    if (category == RC_LOG_ERROR) {
      ++errors_;
      Log::Error(text);
    } else {
      Log::Warning(text);
    }
  }

 private:
  int errors_ = 0;
};

}  // namespace Platform
