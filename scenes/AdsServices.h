#pragma once
// The long-lived ads services of the loading scene, made from AdsSettings: the consent flow first (its first frame
// stores the stored consent before the ad manager asks), the analytics and attribution wrappers, the ad manager and
// the timed-ad scheduler. Each survives scene changes.
namespace Hoardmania::Scenes {

class AdsServices {
 public:
  static void Build();
};

}  // namespace Hoardmania::Scenes
