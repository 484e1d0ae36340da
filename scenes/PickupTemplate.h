#pragma once
// Pick-ups on the city's streets: a pad the avatar steps on (tagged "Item", a trigger), the ad marker shown while ads
// are owed, a label and the hold gauge. What each grants (kind, id, ads, shield time) is data of the main scene.
#include <string>

#include "platform/content/DataNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "world/ItemController.h"
#include "world/Item_type.h"

namespace Hoardmania::Scenes {

class PickupTemplate {
 public:
  struct Settings {
    std::string id;
    Ombrel::Controller::Item_type type = Ombrel::Controller::Item_type::Item;
    int rewardTarget = 0;
    float timeCountdown = 60.0f;
  };
  static Settings Read(const Platform::DataNode& node);
  static Ombrel::Controller::ItemController* Build(const Settings& settings, Platform::Vector3 position);
};

}  // namespace Hoardmania::Scenes
