/*
 * Turns the ads data file into one plain settings struct. Load starts from the struct's defaults
 * and walks the document section by section, handing most switches their current value as the
 * fallback, so an absent entry leaves the default in place. The environment is looked at after the
 * file, and the document's issues are logged at the end. Nothing is cached: each call reads the
 * file again.
 */
#include "scenes/AdsSettings.h"

#include <cstdlib>

#include "platform/content/ContentLocation.h"
#include "platform/content/DataDocument.h"
#include "platform/engine/Log.h"

namespace Hoardmania::Scenes {

using Platform::DataNode;

namespace {
// Maps the names allowed in the file to the numbers AdsServices casts to the SDK's enum; "EEA"
// becomes 1.
constexpr Platform::EnumName kGeographies[] = {
    {"Disabled", 0}, {"EEA", 1}, {"NotEEA", 2}, {"RegulatedUSState", 3}, {"Other", 4}};

void ReadUnits(const DataNode& units, AdsSettings& s) {
  s.adOpenFirstId = units["adOpenFirstId"].String();
  s.adOpenId = units["adOpenId"].String();
  s.adBannerId = units["adBannerId"].String();
  s.adInterForceNativeId = units["adInterForceNativeId"].String();
  s.adInterForceId = units["adInterForceId"].String();
  s.adRewardItemNativeId = units["adRewardItemNativeId"].String();
  s.adRewardItemId = units["adRewardItemId"].String();
  s.adInterOpenId = units["adInterOpenId"].String();
  s.adNativeOverlayId = units["adNativeOverlayId"].String();
}

void ReadAdManager(const DataNode& m, AdsSettings& s) {
  s.adEnable = m["adEnable"].Bool(s.adEnable);
  s.alwayLoadReward = m["alwayLoadReward"].Bool(s.alwayLoadReward);
  s.forceWifiConnect = m["force_wifi_connect"].Bool(s.forceWifiConnect);
  s.skipOpenAdAfterInters = m["isSkipOpenAdAfterIntersAd"].Bool(s.skipOpenAdAfterInters);
  DataNode r = m["bannerRectDefault"];
  // Each side falls back by itself, so a file giving only a height of 90 yields 10, 10, 600, 90.
  // The numbers repeat the default in AdsSettings.h and must change together with it.
  s.bannerRectDefault = {r["x"].Float(10.0f), r["y"].Float(10.0f), r["width"].Float(600.0f),
                         r["height"].Float(120.0f)};
  ReadUnits(m["units"], s);
}
}  // namespace

AdsSettings AdsSettings::Load() {
  AdsSettings s;
  Platform::DataDocument doc = Platform::DataDocument::LoadFile(Platform::ContentLocation::PathOf("ads.json"));
  DataNode root = doc.root();
  DataNode consent = root["consent"];
  s.checkUMP = consent["checkUMP"].Bool(s.checkUMP);
  s.debugGeography = consent["debugGeography"].Enum(kGeographies, 0);
  s.testDeviceIds = consent["testDeviceIds"].Strings();
  ReadAdManager(root["adManager"], s);
  DataNode scheduler = root["scheduler"];
  s.timeShowInter = scheduler["timeShowInter"].Float(s.timeShowInter);
  s.timeShowNative = scheduler["timeShowNative"].Float(s.timeShowNative);
  s.timeCooldownInter = scheduler["timeCooldownInter"].Float(s.timeCooldownInter);
  // A list in the file replaces the default instead of adding to it. A missing list keeps 100, 200
  // and 500, while an empty one leaves no bonuses at all.
  if (DataNode list = root["interBonus"]["bonusInter"]; list.exists()) {
    s.bonusInter.clear();
    for (const DataNode& b : list.Elements()) s.bonusInter.push_back(b.Int32());
  }
  DataNode attribution = root["attribution"];
  s.devKey = attribution["devKey"].String();
  s.appID = attribution["appID"].String();
  s.attributionDebug = attribution["isDebug"].Bool();
  s.getConversionData = attribution["getConversionData"].Bool();
  // A variable that is set but empty counts as not set, so it cannot wipe the key from the file.
  if (const char* key = std::getenv("HOARDMANIA_ATTRIBUTION_DEV_KEY"); key != nullptr && *key != '\0') s.devKey = key;
  // Runs after the last read, so it covers whatever issues the document holds by then.
  for (const Platform::DataIssue& issue : doc.issues()) Platform::Log::Error("Content: " + issue.Describe());
  return s;
}

}  // namespace Hoardmania::Scenes
