#pragma once
// Receives the named events of the states an animator plays (a footstep). The animator calls every component on its
// own object that implements this, in component order, from the animator phase (after Update and delayed calls).
// An event that no component receives is reported once per controller and event name.
#include <string>

namespace Platform {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace Platform
