#pragma once
// Pointer events as callbacks instead of overrides: each entry binds an event type to a callback taking the event.
// Several entries may share a type; they run in the order they were added. Because it implements every handler, an
// object with an EventTrigger takes presses, clicks and drags from its children that have no handler of their own,
// and a press on it that moves past the drag threshold no longer clicks.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Platform {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    Event<const PointerEventData&> callback;
  };
  std::vector<Entry> triggers;

  // A new entry of that type with one callback.
  EventToken Add(EventTriggerType type, Event<const PointerEventData&>::Handler callback);

  void OnPointerDown(const PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
  void OnPointerUp(const PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
  void OnPointerClick(const PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(const PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
  void OnDrag(const PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
  void OnEndDrag(const PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

 private:
  void Raise(EventTriggerType type, const PointerEventData& e);
};

}  // namespace Platform
