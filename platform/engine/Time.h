#pragma once
// Frame time as game code sees it. The runner advances it once per frame; nothing here reads the wall clock.
// Inside FixedUpdate and the physics step, deltaTime is fixedDeltaTime and time is the fixed-step time.
// deltaTime is the frame's real step times timeScale (not capped: one long frame is one long step); fixed steps catch
// up at most maximumDeltaTime of game time per frame and drop the rest.
#include <cstdint>

namespace Platform {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtimeSinceStartup = 0.0;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);  // clamped to [0, 100]
  static float fixedDeltaTime();
  static int64_t frameCount();

  static TimeState& state();  // the current engine's clock; a default clock when no engine runs
};

}  // namespace Platform
