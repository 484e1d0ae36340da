#pragma once
// The engine's input state: touches with per-frame phases, the mouse position and the screen's size, safe area and
// orientation. A window backend (or a test) feeds raw finger events between frames, directly or through an
// ITouchSource; at each frame's start (EngineSystem::OnFrameStart, before the time step) the sources are polled and
// the queued events become this frame's touches.
//
// Phase rules, per finger and frame:
//   - a press shows as Began (at the press position, delta zero); a held finger that moved shows as Moved with the
//     summed delta; a held finger that did not move shows as Stationary; a release shows as Ended, a cancel as
//     Canceled (both with the last movement as delta); the touch is gone the frame after.
//   - a finger makes at most one Began or one Ended/Canceled per frame. Events that would need a second one (a press
//     and release inside one frame, moves after a press, a new press after a release) wait for the next frame, so a
//     quick tap is still seen as Began in one frame and Ended in the next, and no movement is lost.
//   - moves and releases of a finger that is not down are ignored; a press of a finger already down counts as a move.
// Touches keep the order in which their fingers went down. Every applied press or move also sets the mouse position
// (the touch screen drives the pointer, as on a phone); SetMousePosition sets it directly.
// The screen defaults to 1280 x 720, landscape, with the safe area covering the whole screen. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/input/ITouchSource.h"
#include "platform/input/ScreenOrientation.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchLayoutHint.h"

namespace Platform {

class InputSystem : public EngineSystem {
 public:
  void OnFrameStart() override;

  // ---- feed: raw events, applied at the next frame's start ----
  void PressFinger(int fingerId, Vector2 position);
  void MoveFinger(int fingerId, Vector2 position);
  void ReleaseFinger(int fingerId, Vector2 position);
  void CancelFinger(int fingerId);
  void SetMousePosition(Vector2 position) { mousePosition_ = position; }
  // A new size clamps to at least 1 x 1 and resets the safe area to the full screen; the orientation follows the
  // size unless one was set explicitly.
  void SetScreenSize(int width, int height);
  void SetSafeArea(Rect area);
  void SetOrientation(ScreenOrientation orientation);

  // The game's touch layout as the HUD reports it (see TouchLayoutHint); cleared when the HUD goes.
  void SetLayoutHint(const TouchLayoutHint& hint) { layoutHint_ = hint; }
  void ClearLayoutHint() { layoutHint_.reset(); }
  const std::optional<TouchLayoutHint>& layoutHint() const { return layoutHint_; }

  void AddSource(std::shared_ptr<ITouchSource> source);

  // ---- read ----
  const std::vector<Touch>& touches() const { return touches_; }
  Vector3 mousePosition() const { return {mousePosition_.x, mousePosition_.y, 0.0f}; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  Rect safeArea() const { return safeArea_; }
  ScreenOrientation orientation() const;

 private:
  enum class EventKind { Press, Move, Release, Cancel };
  struct RawEvent {
    EventKind kind;
    int fingerId;
    Vector2 position;
  };

  void DropFinishedTouches();
  void ApplyEvents();
  void Apply(const RawEvent& e, std::vector<int>& transitioned);
  Touch* Find(int fingerId);

  std::vector<std::shared_ptr<ITouchSource>> sources_;
  std::vector<RawEvent> pending_;
  std::vector<Touch> touches_;
  Vector2 mousePosition_;
  int width_ = 1280;
  int height_ = 720;
  Rect safeArea_{0, 0, 1280, 720};
  std::optional<TouchLayoutHint> layoutHint_;
  bool orientationSet_ = false;
  ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
};

}  // namespace Platform
