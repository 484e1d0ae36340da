#pragma once
// A handler for one ad's event that reaches the ad manager with the ad that raised it, as long as both still exist.
#include <memory>

#include "ads/GameAds.h"

namespace Ombrel::Controller::detail {

template <class T, class F>
auto Raising(GameAds* manager, const std::shared_ptr<T>& ad, F step) {
  Platform::Handle<GameAds> self(manager);
  std::weak_ptr<T> weak = ad;
  return [self, weak, step](auto&&... args) {
    GameAds* g = self.get();
    std::shared_ptr<T> raising = weak.lock();
    if (g != nullptr && raising) step(*g, raising, args...);
  };
}

}  // namespace Ombrel::Controller::detail
