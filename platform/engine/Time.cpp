/*
 * Answers time queries from one TimeState, the current engine's or a static fallback. While
 * inFixedStep is set, deltaTime and time switch to the fixed-step values; the unscaled and
 * realtime queries do not.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Platform {

// Without an engine, writes such as SetTimeScale land in the shared fallback.
TimeState& Time::state() {
  static TimeState fallback;
  Engine* e = Engine::currentOrNull();
  return e != nullptr ? e->time() : fallback;
}

float Time::deltaTime() {
  const TimeState& s = state();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
// The clock is kept as a double and narrowed only on return, so float rounding does not build up
// in it.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
  const TimeState& s = state();
  return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return state().realtimeSinceStartup; }
float Time::timeScale() { return state().timeScale; }
void Time::SetTimeScale(float scale) { state().timeScale = std::clamp(scale, 0.0f, 100.0f); }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
int64_t Time::frameCount() { return state().frameCount; }

}  // namespace Platform
