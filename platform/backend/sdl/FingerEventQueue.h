#pragma once
// Collects raw finger events from any source (the mouse, a touch finger, the keyboard's virtual fingers) between two
// frames and gives each source a finger id: the mouse always 0 (kMouseSource), every other source the lowest id from
// 1 not held by another source, from its press to its release. A press from a source that is already down is a move;
// moves and releases from a source that is not down are dropped. The events keep their order; turning them into
// per-frame phases is the input system's job.
#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.h"

namespace Platform::Sdl {

enum class FingerEventKind { Press, Move, Release, Cancel };

struct FingerEvent {
  FingerEventKind kind = FingerEventKind::Press;
  int fingerId = 0;
  Vector2 position;  // screen pixels, origin at the bottom left
};

class FingerEventQueue {
 public:
  static constexpr uint64_t kMouseSource = 0;

  void Press(uint64_t source, Vector2 position);
  void Move(uint64_t source, Vector2 position);
  void Release(uint64_t source, Vector2 position);
  void Cancel(uint64_t source);
  void CancelAll();
  bool IsDown(uint64_t source) const;

  std::vector<FingerEvent> Take();

 private:
  struct Held {
    uint64_t source = 0;
    int id = 0;
    Vector2 position;
  };
  Held* Find(uint64_t source);
  int FreeId() const;

  std::vector<Held> held_;
  std::vector<FingerEvent> events_;
};

}  // namespace Platform::Sdl
