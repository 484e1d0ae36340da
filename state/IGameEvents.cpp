/*
 * Supplies the default event sink, one shared object that discards each event.
 */
#include "state/IGameEvents.h"

namespace Ombrel {

namespace {
class DroppedEvents : public IGameEvents {
 public:
  void SendEventGame(const std::string&) override {}
};
}  // namespace

IGameEvents& IGameEvents::Fallback() {
  static DroppedEvents dropped;
  return dropped;
}

}  // namespace Ombrel
