#include "state/IInGameAds.h"

namespace Ombrel {

namespace {
class NoInGameAds : public IInGameAds {
 public:
  void StartTimedAds() override {}
  void ShowBannerTopRight() override {}
};
IInGameAds*& installed() {
  static IInGameAds* service = nullptr;
  return service;
}
}  // namespace

IInGameAds& IInGameAds::Current() {
  static NoInGameAds none;
  return installed() != nullptr ? *installed() : none;
}

IInGameAds* IInGameAds::Installed() { return installed(); }
void IInGameAds::Set(IInGameAds* service) { installed() = service; }

}  // namespace Ombrel
