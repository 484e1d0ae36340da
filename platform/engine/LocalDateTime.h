#pragma once
// The device's local date and time, as seconds since 1970-01-01 00:00 local time. It follows the engine's real time
// since start-up from the wall-clock moment of the first reading, so a headless run sees its own simulated hours and
// stays repeatable; tests fix the starting moment or move the device clock (SetStart, Advance).
namespace Platform {

class LocalDateTime {
 public:
  static double Now();
  static void SetStart(double secondsSinceEpoch);
  static void Advance(double seconds);  // the device clock jumps forward (or back, negative)
  static void Reset();                  // back to the wall clock at the next reading
};

}  // namespace Platform
