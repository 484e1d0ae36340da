#pragma once
// The rivals' table of claimed street bots, as a bot that settles into a slot releases its claim. The table installs
// itself with Set; until then there are no claims to release. The pointer is not owned. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Ombrel::Bot {
class BotController;
}

namespace Ombrel {

class IBotClaims : public Platform::ServiceSlot<IBotClaims> {
 public:
  virtual ~IBotClaims() = default;
  virtual void ReleaseBot(Bot::BotController& bot) = 0;

  static IBotClaims& Fallback();
};

}  // namespace Ombrel
