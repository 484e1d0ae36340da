#pragma once
// Analytics events ("event_game" with one content text) leave state code through this seam, since the analytics
// wrapper lives in a later folder. The wrapper installs itself with Set when it is created and clears it when it
// goes; until then events are dropped, as events sent before the analytics service starts are. The pointer is not
// owned. Main thread only.
#include <string>
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IGameEvents : public Platform::ServiceSlot<IGameEvents> {
 public:
  virtual ~IGameEvents() = default;
  virtual void SendEventGame(const std::string& content) = 0;

  static IGameEvents& Fallback();
};

}  // namespace Ombrel
