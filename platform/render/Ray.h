#pragma once
// A half-line from origin along a unit direction (camera rays for picking).
#include "platform/engine/Vector3.h"

namespace Platform {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
