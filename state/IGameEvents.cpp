#include "state/IGameEvents.h"

namespace Ombrel {

namespace {
class DroppedEvents : public IGameEvents {
 public:
  void SendEventGame(const std::string&) override {}
};
IGameEvents*& installed() {
  static IGameEvents* events = nullptr;
  return events;
}
}  // namespace

IGameEvents& IGameEvents::Current() {
  static DroppedEvents dropped;
  return installed() != nullptr ? *installed() : dropped;
}

void IGameEvents::Set(IGameEvents* events) { installed() = events; }

}  // namespace Ombrel
