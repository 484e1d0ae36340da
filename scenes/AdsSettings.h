#pragma once
// The ads layer's scene settings, read from content/ads.json: the consent switch and debug request, the ad manager's
// switches, default banner rectangle and unit ids, the scheduler's intervals, the inter-bonus list, and the
// attribution service's application id and developer key. The key may come from the environment instead
// (HOARDMANIA_ATTRIBUTION_DEV_KEY, which wins), so it need not sit in a data file; it is never logged. A missing or
// broken file is reported once and gives these defaults.
#include <string>
#include <vector>

#include "platform/engine/Rect.h"

namespace Hoardmania::Scenes {

struct AdsSettings {
  bool checkUMP = false;
  int debugGeography = 0;
  std::vector<std::string> testDeviceIds;
  bool adEnable = true;
  bool alwayLoadReward = false;
  bool forceWifiConnect = false;
  bool skipOpenAdAfterInters = true;
  Platform::Rect bannerRectDefault{10.0f, 10.0f, 600.0f, 120.0f};
  std::string adOpenFirstId, adOpenId, adBannerId, adInterForceNativeId, adInterForceId, adRewardItemNativeId,
      adRewardItemId, adInterOpenId, adNativeOverlayId;
  float timeShowInter = 60.0f;
  float timeShowNative = 30.0f;
  float timeCooldownInter = 45.0f;
  std::vector<int> bonusInter{100, 200, 500};
  std::string devKey;
  std::string appID;
  bool attributionDebug = false;
  bool getConversionData = false;

  static AdsSettings Load();
};

}  // namespace Hoardmania::Scenes
