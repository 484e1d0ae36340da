#include "state/ILoadingAds.h"

namespace Ombrel {

namespace {
class NoLoadingAds : public ILoadingAds {
 public:
  bool IsInterstitialOpenAvaiable() override { return false; }
  bool IsInterstitialOpenReload() override { return true; }
  void LoadInterstitialOpenAd() override {}
  void ShowInterstitialOpenAd() override {}
  void ClearAdEnable() override {}
  void SetHasNoAds() override {}
  void LoadAdsInGame() override {}
};
ILoadingAds*& installed() {
  static ILoadingAds* service = nullptr;
  return service;
}
}  // namespace

ILoadingAds& ILoadingAds::Current() {
  static NoLoadingAds none;
  return installed() != nullptr ? *installed() : none;
}

void ILoadingAds::Set(ILoadingAds* service) { installed() = service; }

}  // namespace Ombrel
