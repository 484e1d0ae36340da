/*
 * Fires a stored callback once playback reaches duration_, which holds the delay.
 */
#include "platform/tween/DelayedCallTween.h"

namespace Platform {

DelayedCallTween::DelayedCallTween(float delay, std::function<void()> call) : Tween(delay), call_(std::move(call)) {}

void DelayedCallTween::Render(double position, bool forward) {
  const bool due = forward && position >= duration_ && last_ < duration_;
  last_ = position;
  if (due) Call(call_);
}

// -1 lies below a zero duration too, so a call without delay still counts as newly due.
void DelayedCallTween::OnPassStart(bool /*forward*/, bool /*restart*/) { last_ = -1.0; }

}  // namespace Platform
