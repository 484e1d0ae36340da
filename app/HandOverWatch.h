#pragma once
// Watches the loading screen for the runners' summary line: when its scene went away (the hand-over to the main
// scene), or how far its bar got when the run ended before that. Made after the engine, ended before it.
#include <string>

#include "platform/engine/Event.h"

namespace Hoardmania::App {

class HandOverWatch {
 public:
  HandOverWatch();
  ~HandOverWatch();
  HandOverWatch(const HandOverWatch&) = delete;
  HandOverWatch& operator=(const HandOverWatch&) = delete;

  bool handedOver() const { return handOverAt_ >= 0.0; }
  double handOverAt() const { return handOverAt_; }
  std::string Describe() const;

 private:
  Platform::EventToken token_ = 0;
  double handOverAt_ = -1.0;
};

}  // namespace Hoardmania::App
