#pragma once
// A house as content describes it (main_scene.json, "house"), in the house's own frame: origin on the walking surface
// at the middle of its lot, the door on the -z side. Walls are static boxes; floors and ramps are static boxes on the
// "Floor" layer (the mover's step ray and the navigation mesh both treat them as ground); the two gates are tagged
// "Gate" and start open (inactive). Slots come from the slot template, numbered by their `order`, which must be
// unique across both floors (a repeated one is reported and left out). The root carries the HouseController and the
// house-area trigger, tagged "House".
#include <string>
#include <vector>

#include "platform/content/DataNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "world/Item_type.h"

namespace Hoardmania::Scenes {

class HouseTemplate {
 public:
  struct Box {
    Platform::Vector3 center;
    Platform::Vector3 size = Platform::Vector3::one();
  };
  // A sloped walkway whose top surface runs from `from` to `to` along its middle.
  struct Ramp {
    Platform::Vector3 from;
    Platform::Vector3 to;
    float width = 1.4f;
    float thickness = 0.2f;
  };
  struct SlotPlace {
    int order = 0;
    int floor = 1;
    Platform::Vector3 position;
  };
  struct ItemPlace {
    bool present = false;
    std::string id;
    Ombrel::Controller::Item_type type = Ombrel::Controller::Item_type::LockGate;
    Platform::Vector3 position;
    int rewardTarget = 0;
    float timeCountdown = 60.0f;
  };
  struct Layout {
    Box area;
    Platform::Vector3 returnPoint;
    std::vector<Box> walls;
    std::vector<Box> floors;
    std::vector<Ramp> ramps;
    Box gate;
    Box gate2ndFloor;
    std::vector<SlotPlace> slots;
    ItemPlace lockFree, lockReward, lockFreeFloor2, lockRewardFloor2, unlockFloor;
    Platform::Vector3 nameLabel;
    Platform::Vector3 multiLabel;
    std::string multiText;
  };

  static constexpr const char* kName = "House";

  static Layout Read(const Platform::DataNode& node);
  static void Register(const Layout& layout);
  static Platform::GameObject* Build(const Layout& layout);
  // A 3-number list as a point; anything else is reported and gives `fallback`.
  static Platform::Vector3 ReadPoint(const Platform::DataNode& node, Platform::Vector3 fallback = {});
};

}  // namespace Hoardmania::Scenes
