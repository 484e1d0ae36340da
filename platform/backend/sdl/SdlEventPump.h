#pragma once
// Drains SDL's event queue once per frame, before the engine's frame, and keeps what the game's input reads:
//  - touch fingers as fingers (ids from 1, see FingerEventQueue); the left mouse button as finger 0 (mouse events that
//    SDL makes up from touches are ignored, so a touch is never counted twice);
//  - W, A, S, D and Space through KeyboardFingers; losing the window's focus lets go of every key and cancels a
//    held mouse button (its release may never arrive);
//  - the window's close button as a quit request; minimising and restoring as a pause and a resume;
//  - window resizes as the new screen size (the drawable's pixels).
// Positions are in drawable pixels with the origin at the bottom left.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/backend/sdl/FingerEventQueue.h"
#include "platform/backend/sdl/KeyboardFingers.h"
#include "platform/engine/Vector3.h"

struct SDL_Window;
union SDL_Event;

namespace Platform::Sdl {

class SdlEventPump {
 public:
  explicit SdlEventPump(SDL_Window* window);

  void Pump();
  bool quitRequested() const { return quitRequested_; }
  // The last pause change since the previous call: true when the window was minimised, false when restored.
  std::optional<bool> TakePauseChange();
  Vector2Int screenSize() const { return screenSize_; }
  Vector2 mousePosition() const { return mouse_; }
  KeyboardFingers& keyboard() { return keyboard_; }
  FingerEventQueue& fingers() { return fingers_; }
  // The finger events since the last call, the keyboard's virtual fingers brought up to date first.
  std::vector<FingerEvent> TakeFingerEvents();

 private:
  void Handle(const SDL_Event& e);
  void RefreshSize();
  Vector2 FromWindow(float x, float y) const;  // window points (y down) to drawable pixels (y up)
  uint64_t TouchSource(int64_t touch, int64_t finger, bool create);

  SDL_Window* window_;
  FingerEventQueue fingers_;
  KeyboardFingers keyboard_;
  Vector2Int screenSize_;
  Vector2Int windowSize_;
  Vector2 mouse_;
  bool quitRequested_ = false;
  std::optional<bool> pauseChange_;
  std::map<std::pair<int64_t, int64_t>, uint64_t> touchSources_;
  uint64_t nextTouchSource_ = 1000;
};

}  // namespace Platform::Sdl
