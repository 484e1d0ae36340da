#pragma once
// A tween that writes nothing: its call runs once when its time is up (before OnComplete). Made by
// Tween::DelayedCall; Kill(true) runs the call at once, Kill() drops it.
#include <functional>

#include "platform/tween/Tween.h"

namespace Platform {

class DelayedCallTween : public Tween {
 public:
  DelayedCallTween(float delay, std::function<void()> call);

 protected:
  void Render(double position, bool forward) override;
  void OnPassStart(bool forward, bool restart) override;

 private:
  std::function<void()> call_;
  double last_ = -1.0;
};

}  // namespace Platform
