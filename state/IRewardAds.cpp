#include "state/IRewardAds.h"

namespace Ombrel {

namespace {
class NoAds : public IRewardAds {
 public:
  void ShowRewardAds(std::function<void(bool)> callback) override {
    if (callback) callback(false);
  }
};
IRewardAds*& installed() {
  static IRewardAds* service = nullptr;
  return service;
}
}  // namespace

IRewardAds& IRewardAds::Current() {
  static NoAds noAds;
  return installed() != nullptr ? *installed() : noAds;
}

void IRewardAds::Set(IRewardAds* service) { installed() = service; }

}  // namespace Ombrel
