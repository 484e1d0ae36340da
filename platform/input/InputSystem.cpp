/*
 * Queues raw finger events in pending_ and turns them into the frame's touches. The feed methods
 * only append; OnFrameStart polls the sources, retires touches that ended last frame, resets the
 * rest and then applies the queue through ApplyEvents and Apply. What a finger may not show yet
 * goes back to pending_ for the next frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

namespace Platform {

void InputSystem::PressFinger(int fingerId, Vector2 position) {
  pending_.push_back({EventKind::Press, fingerId, position});
}
void InputSystem::MoveFinger(int fingerId, Vector2 position) {
  pending_.push_back({EventKind::Move, fingerId, position});
}
void InputSystem::ReleaseFinger(int fingerId, Vector2 position) {
  pending_.push_back({EventKind::Release, fingerId, position});
}
void InputSystem::CancelFinger(int fingerId) { pending_.push_back({EventKind::Cancel, fingerId, {}}); }

// Call SetSafeArea after this, since an area set earlier is overwritten.
void InputSystem::SetScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  safeArea_ = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void InputSystem::SetSafeArea(Rect area) { safeArea_ = area; }

void InputSystem::SetOrientation(ScreenOrientation orientation) {
  orientation_ = orientation;
  orientationSet_ = true;
}

ScreenOrientation InputSystem::orientation() const {
  if (orientationSet_) return orientation_;
  // A square screen counts as landscape.
  return width_ >= height_ ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void InputSystem::AddSource(std::shared_ptr<ITouchSource> source) {
  if (source) sources_.push_back(std::move(source));
}

void InputSystem::OnFrameStart() {
  auto sources = sources_;  // a source may remove itself while feeding
  for (auto& s : sources) s->Feed(*this);
  // Runs before the reset below, which would turn Ended and Canceled into Stationary and keep
  // those touches alive.
  DropFinishedTouches();
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  ApplyEvents();
}

void InputSystem::DropFinishedTouches() {
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
}

void InputSystem::ApplyEvents() {
  std::vector<RawEvent> events;
  events.swap(pending_);
  std::vector<int> transitioned;  // fingers that began or ended this frame
  std::vector<RawEvent> carried;
  // A press, release and press of one finger in a single batch take three frames: the first press
  // shows as Began at once, the release waits one frame and the second press two.
  for (const RawEvent& e : events) {
    bool waiting = std::find(transitioned.begin(), transitioned.end(), e.fingerId) != transitioned.end();
    if (waiting)
      carried.push_back(e);
    else
      Apply(e, transitioned);
  }
  // Carried events go before anything fed during the next frame, keeping their order.
  carried.insert(carried.end(), pending_.begin(), pending_.end());
  pending_.swap(carried);
}

void InputSystem::Apply(const RawEvent& e, std::vector<int>& transitioned) {
  Touch* t = Find(e.fingerId);
  if (t == nullptr) {
    if (e.kind != EventKind::Press) return;  // nothing to move or release
    touches_.push_back({e.fingerId, e.position, Vector2::zero(), TouchPhase::Began});
    transitioned.push_back(e.fingerId);
    mousePosition_ = e.position;
    return;
  }
  switch (e.kind) {
    case EventKind::Press:
    case EventKind::Move:
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // Judged on the summed delta: moves from x 10 to 15 and back to 10 in one frame give 5 - 5 =
      // 0, so Stationary.
      t->phase = t->deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
      mousePosition_ = e.position;
      return;
    case EventKind::Release:
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::Ended;
      transitioned.push_back(e.fingerId);
      return;
    case EventKind::Cancel:
      // A cancel carries no position, so position and delta stay as this frame's earlier moves
      // left them.
      t->phase = TouchPhase::Canceled;
      transitioned.push_back(e.fingerId);
      return;
  }
}

Touch* InputSystem::Find(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

}  // namespace Platform
