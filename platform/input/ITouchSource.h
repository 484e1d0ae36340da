#pragma once
// Something that produces finger events: a window backend polling its event queue, or a script in a test. The input
// system asks every source once per frame, at the frame's start and before the phases advance, to push what happened
// since the last frame through the InputSystem feed methods. Feed is called on the main thread.
namespace Platform {

class InputSystem;

class ITouchSource {
 public:
  virtual ~ITouchSource() = default;
  virtual void Feed(InputSystem& input) = 0;
};

}  // namespace Platform
