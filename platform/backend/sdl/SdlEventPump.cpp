/*
 * Turns SDL events into finger, key, pause and quit state that the game collects once per frame.
 * Pump() hands every queued event to Handle(), which updates the state; TakeFingerEvents() and
 * TakePauseChange() then hand over what gathered and clear it. Pointer positions go through
 * FromWindow(), which relies on the sizes that RefreshSize() keeps up to date.
 */
#include "platform/backend/sdl/SdlEventPump.h"

#include <SDL.h>

namespace Platform::Sdl {

SdlEventPump::SdlEventPump(SDL_Window* window) : window_(window) {
  // The sizes must be read first, because the default key mapping is laid out from screenSize_.
  RefreshSize();
  keyboard_.SetMapping(
      KeyboardMapping::DefaultFor(static_cast<float>(screenSize_.x), static_cast<float>(screenSize_.y)));
}

void SdlEventPump::RefreshSize() {
  SDL_GL_GetDrawableSize(window_, &screenSize_.x, &screenSize_.y);
  SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
}

// Scales window points to drawable pixels, then flips y. With a 1280x720 window over a 2560x1440
// drawable, (100, 50) becomes (200, 1340). A window size of zero falls back to a scale of 1
// instead of dividing by it.
Vector2 SdlEventPump::FromWindow(float x, float y) const {
  float sx = windowSize_.x > 0 ? static_cast<float>(screenSize_.x) / windowSize_.x : 1.0f;
  float sy = windowSize_.y > 0 ? static_cast<float>(screenSize_.y) / windowSize_.y : 1.0f;
  return {x * sx, static_cast<float>(screenSize_.y) - y * sy};
}

// Maps SDL's pair of touch device and finger to one source number. Numbers count up from 1000, so
// 0 is free to mean an unknown finger when create is false.
uint64_t SdlEventPump::TouchSource(int64_t touch, int64_t finger, bool create) {
  auto key = std::make_pair(touch, finger);
  auto it = touchSources_.find(key);
  if (it != touchSources_.end()) return it->second;
  if (!create) return 0;
  uint64_t source = nextTouchSource_++;
  touchSources_.emplace(key, source);
  return source;
}

// Only the latest change is kept, so a minimise and a restore within one pump come out as a single
// false.
std::optional<bool> SdlEventPump::TakePauseChange() {
  std::optional<bool> change = pauseChange_;
  pauseChange_.reset();
  return change;
}

void SdlEventPump::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

std::vector<FingerEvent> SdlEventPump::TakeFingerEvents() {
  keyboard_.Update(fingers_);
  return fingers_.Take();
}

namespace {

// Scancodes name physical key positions, so the movement keys keep their places on other keyboard
// layouts.
std::optional<VirtualKey> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_W: return VirtualKey::Up;
    case SDL_SCANCODE_S: return VirtualKey::Down;
    case SDL_SCANCODE_A: return VirtualKey::Left;
    case SDL_SCANCODE_D: return VirtualKey::Right;
    case SDL_SCANCODE_SPACE: return VirtualKey::Jump;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlEventPump::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) RefreshSize();
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) pauseChange_ = true;
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) pauseChange_ = false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        keyboard_.ReleaseAllKeys();
        fingers_.Cancel(FingerEventQueue::kMouseSource);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat sends further key-downs while a key is held; only the first press counts.
      if (e.key.repeat) break;
      if (auto key = KeyOf(e.key.keysym.scancode)) keyboard_.SetKey(*key, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      fingers_.Move(FingerEventQueue::kMouseSource, mouse_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        fingers_.Press(FingerEventQueue::kMouseSource, mouse_);
      else
        fingers_.Release(FingerEventQueue::kMouseSource, mouse_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives touch positions as fractions of the window, so they are scaled to window points
      // before the usual conversion.
      Vector2 at = FromWindow(e.tfinger.x * windowSize_.x, e.tfinger.y * windowSize_.y);
      uint64_t source = TouchSource(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      // A motion or release whose press was never seen has no source and is dropped.
      if (source == 0) break;
      if (e.type == SDL_FINGERDOWN) {
        fingers_.Press(source, at);
      } else if (e.type == SDL_FINGERMOTION) {
        fingers_.Move(source, at);
      } else {
        fingers_.Release(source, at);
        // Forgetting the pair gives the next touch a fresh source, even if SDL reuses the finger
        // id.
        touchSources_.erase({e.tfinger.touchId, e.tfinger.fingerId});
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace Platform::Sdl
