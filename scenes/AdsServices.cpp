/*
 * Creates one game object per ads service, adds its component and copies the loaded settings into
 * the component's public fields. The services are not linked to each other here; what matters is
 * the order of creation, with consent ahead of the ad manager and the timed scheduler last.
 */
#include "scenes/AdsServices.h"

#include "ads/AdsActionManager.h"
#include "ads/GameAds.h"
#include "ads/GameAppsFlyer.h"
#include "ads/GameFirebase.h"
#include "ads/UMP.h"
#include "platform/engine/GameObject.h"
#include "scenes/AdsSettings.h"

namespace Hoardmania::Scenes {

using Platform::GameObject;

namespace {

// The fields are filled only after AddComponent has returned, so code that runs inside that call
// still sees the component's own defaults. A new setting needs a line here as well as in
// AdsSettings.
void BuildAdManager(const AdsSettings& s) {
  auto* ads = GameObject::Create("GameAds")->AddComponent<Ombrel::Controller::GameAds>();
  ads->_checkUMP = s.checkUMP;
  ads->_adEnable = s.adEnable;
  ads->_alwayLoadReward = s.alwayLoadReward;
  ads->force_wifi_connect = s.forceWifiConnect;
  ads->isSkipOpenAdAfterIntersAd = s.skipOpenAdAfterInters;
  ads->_bannerRectDefault = s.bannerRectDefault;
  ads->_adOpenFirstId = s.adOpenFirstId;
  ads->_adOpenId = s.adOpenId;
  ads->_adBannerId = s.adBannerId;
  ads->_adInterForceNativeId = s.adInterForceNativeId;
  ads->_adInterForceId = s.adInterForceId;
  ads->_adRewardItemNativeId = s.adRewardItemNativeId;
  ads->_adRewardItemId = s.adRewardItemId;
  ads->_adInterOpenId = s.adInterOpenId;
  ads->_adNativeOverlayId = s.adNativeOverlayId;
}

}  // namespace

void AdsServices::Build() {
  AdsSettings s = AdsSettings::Load();
  auto* consent = GameObject::Create("UMP")->AddComponent<Brisq::UMP>();
  // The number comes from the name table in AdsSettings.cpp and is cast unchecked, so that table
  // must keep the numbering of the SDK's enum.
  consent->debugGeography = static_cast<Platform::Sdk::DebugGeography>(s.debugGeography);
  consent->testDeviceIds = s.testDeviceIds;
  GameObject::Create("GameFirebase")->AddComponent<Ombrel::Controller::GameFirebase>();
  auto* flyer = GameObject::Create("GameAppsFlyer")->AddComponent<Ombrel::Controller::GameAppsFlyer>();
  flyer->devKey = s.devKey;
  flyer->appID = s.appID;
  flyer->isDebug = s.attributionDebug;
  flyer->getConversionData = s.getConversionData;
  BuildAdManager(s);
  auto* scheduler = GameObject::Create("AdsActionManager")->AddComponent<Ombrel::Ads::AdsActionManager>();
  scheduler->timeShowInter = s.timeShowInter;
  scheduler->timeShowNative = s.timeShowNative;
  scheduler->timeCooldownInter = s.timeCooldownInter;
}

}  // namespace Hoardmania::Scenes
