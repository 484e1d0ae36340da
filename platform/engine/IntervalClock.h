#pragma once
// The game's repeating clocks: add the frame's time, and when the interval is reached restart from 0 and report one
// tick. The excess is dropped on purpose, so one long frame yields one tick, never several.
namespace Platform {

struct IntervalClock {
  float timer = 0.0f;

  bool Advance(float deltaTime, float interval) {
    timer += deltaTime;
    if (timer < interval) return false;
    timer = 0.0f;
    return true;
  }
  void Reset() { timer = 0.0f; }
};

}  // namespace Platform
