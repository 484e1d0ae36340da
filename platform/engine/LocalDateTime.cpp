/*
 * Derives local time from the engine's real-time counter plus a start moment and an offset,
 * reading the wall clock only when no start is set.
 */
#include "platform/engine/LocalDateTime.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "platform/engine/Time.h"

namespace Platform {

namespace {
std::optional<double> start;
double offset = 0.0;

double WallClockLocal() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<double>(now) + static_cast<double>(local.tm_gmtoff);
}
}  // namespace

double LocalDateTime::Now() {
  // The start is projected back to counter zero: a wall clock of 1000 at counter 5 stores 995, so
  // counter 8 reads 1003.
  if (!start) start = WallClockLocal() - Time::realtimeSinceStartupAsDouble();
  return *start + Time::realtimeSinceStartupAsDouble() + offset;
}

void LocalDateTime::SetStart(double secondsSinceEpoch) {
  start = secondsSinceEpoch - Time::realtimeSinceStartupAsDouble();
  offset = 0.0;
}

void LocalDateTime::Advance(double seconds) { offset += seconds; }

void LocalDateTime::Reset() {
  start.reset();
  offset = 0.0;
}

}  // namespace Platform
