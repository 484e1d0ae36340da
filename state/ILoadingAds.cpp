/*
 * Supplies the default for the loading screen's ad calls, one shared object without state.
 */
#include "state/ILoadingAds.h"

namespace Ombrel {

namespace {
class NoLoadingAds : public ILoadingAds {
 public:
  // Both answers describe one state, nothing held and nothing loading, and must stay consistent.
  bool IsInterstitialOpenAvaiable() override { return false; }
  bool IsInterstitialOpenReload() override { return true; }
  void LoadInterstitialOpenAd() override {}
  void ShowInterstitialOpenAd() override {}
  void ClearAdEnable() override {}
  void SetHasNoAds() override {}
  void LoadAdsInGame() override {}
};
}  // namespace

ILoadingAds& ILoadingAds::Fallback() {
  static NoLoadingAds none;
  return none;
}

}  // namespace Ombrel
