#pragma once
// Turns the frame's touches into pointer events on the UI, once per frame after the time step (after the input
// system has advanced the touch phases and the canvases were brought up to date; before Start, the fixed steps and
// Update), so handlers see this frame's deltaTime.
// One pointer per finger:
//   Began      the top-most graphic under the finger is found (RaycastAll); OnPointerDown goes to the first object
//              from it upwards with a down handler; the click and drag targets are found the same way.
//   Moved      once the finger is pixelDragThreshold (10) pixels from where it went down and a drag target exists,
//              OnBeginDrag goes to it and the press can no longer click; OnDrag follows every frame it moves.
//   Ended      OnPointerUp to the object that took the press; OnPointerClick when the press can still click and the
//              click target under the finger now is the one found at the press; OnEndDrag when it was dragging.
//   Canceled   (and a finger that vanished) OnPointerUp and OnEndDrag, never a click.
// Hit-testing: root canvases top-most first (overlays above world space, higher sortingOrder above lower, later
// created above earlier on equal order; world-space canvases of equal order nearest first); inside a canvas the last
// drawn graphic first. A graphic is hit when it is enabled, active, raycastTarget, every canvas group above it
// blocks raycasts, the point lies in its rectangle and inside every RectMask2D above it. Alpha does not matter.
// The first hit takes the pointer even when nothing on it or above it handles the event: the pointer never falls
// through to what lies below.
#include <memory>
#include <vector>

#include "platform/engine/CachedCast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEventData.h"

namespace Platform {

class EventSystem : public EngineSystem {
 public:
  EventSystem();
  void OnEarlyUpdate() override;

  static EventSystem* current();

  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  RaycastResult Raycast(Vector2 screenPoint) const;  // the top-most hit, or an invalid result
  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  // The first object from `start` upwards with an active handler of interface I; nullptr when none.
  template <class I>
  static GameObject* FindHandler(GameObject* start);
  // Every active handler of interface I on `target` receives the call; false when it had none.
  template <class I>
  static bool Execute(GameObject* target, const PointerEventData& data, void (I::*method)(const PointerEventData&));

 private:
  struct Pointer {
    PointerEventData data;
    Handle<GameObject> clickTarget;
    bool seen = false;      // its finger is among this frame's touches
    bool finished = false;  // released or cancelled: dropped after this frame's pass
  };

  void Press(const Touch& touch);
  void Move(Pointer& p, const Touch& touch);
  void Release(Pointer& p, bool cancelled);
  Pointer* Find(int pointerId);

  std::vector<std::unique_ptr<Pointer>> pointers_;
  int dragThreshold_ = 10;
};

template <class I>
std::vector<I*> ActiveHandlersOn(GameObject* object);

template <class I>
GameObject* EventSystem::FindHandler(GameObject* start) {
  for (Transform* t = start == nullptr ? nullptr : start->transform(); t != nullptr; t = t->parent())
    if (!ActiveHandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
  return nullptr;
}

template <class I>
bool EventSystem::Execute(GameObject* target, const PointerEventData& data,
                          void (I::*method)(const PointerEventData&)) {
  if (target == nullptr) return false;
  auto handlers = ActiveHandlersOn<I>(target);
  for (I* h : handlers) (h->*method)(data);
  return !handlers.empty();
}

template <class I>
std::vector<I*> ActiveHandlersOn(GameObject* object) {
  std::vector<I*> out;
  if (object == nullptr || object->IsDestroying() || !object->activeInHierarchy()) return out;
  for (const auto& c : object->components()) {
    I* handler = CachedCast<I>(c.get());
    if (handler == nullptr || c->IsDestroying()) continue;
    if (auto* b = CachedCast<Behaviour>(c.get()); b != nullptr && !b->enabled()) continue;
    out.push_back(handler);
  }
  return out;
}

}  // namespace Platform
