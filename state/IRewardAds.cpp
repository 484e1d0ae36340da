/*
 * Supplies the default reward service, which answers false before ShowRewardAds returns.
 */
#include "state/IRewardAds.h"

namespace Ombrel {

namespace {
class NoAds : public IRewardAds {
 public:
  void ShowRewardAds(std::function<void(bool)> callback) override {
    // Calling an empty std::function would throw, so it is tested first.
    if (callback) callback(false);
  }
};
}  // namespace

IRewardAds& IRewardAds::Fallback() {
  static NoAds noAds;
  return noAds;
}

}  // namespace Ombrel
