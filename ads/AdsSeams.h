#pragma once
// How the lower folders reach the ad manager and the scheduler: the loading screen's calls (ILoadingAds) and the
// game controller's hand-over calls (IInGameAds), and the UI's question of what the banner covers (IScreenCover).
// One static forwarder, installed by whichever of the two services comes first; each call goes to the service alive
// at that moment and does nothing when it is missing. Main thread only.
namespace Ombrel::Ads {

class AdsSeams {
 public:
  static void Install();
};

}  // namespace Ombrel::Ads
