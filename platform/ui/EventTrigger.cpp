#include "platform/ui/EventTrigger.h"

namespace Platform {

EventToken EventTrigger::Add(EventTriggerType type, Event<const PointerEventData&>::Handler callback) {
  triggers.push_back({type, {}});
  return triggers.back().callback.Add(std::move(callback));
}

void EventTrigger::Raise(EventTriggerType type, const PointerEventData& e) {
  // Copied first: a callback may add entries while the list is walked.
  std::vector<Event<const PointerEventData&>> due;
  for (const Entry& entry : triggers)
    if (entry.eventID == type) due.push_back(entry.callback);
  for (const auto& callback : due) callback.Invoke(e);
}

}  // namespace Platform
