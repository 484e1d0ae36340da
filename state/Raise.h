#pragma once
// Calls a single-handler notification of the player state when someone assigned one.
#include <utility>

namespace Ombrel {

template <class F, class... Args>
void Raise(const F& notification, Args&&... args) {
  if (notification) notification(std::forward<Args>(args)...);
}

}  // namespace Ombrel
