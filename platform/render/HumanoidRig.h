#pragma once
// The bone layout every character model shares: what equipment and fashion look for. Hands and head are the bones
// whose names contain "Wrist_L", "Wrist_R" and "Head_M"; no other bone name contains those parts. The figure stands
// about 1.9 units tall on its root at the feet, facing +z (its left hand at -x).
#include "platform/engine/Color.h"
#include "platform/render/ModelDescription.h"

namespace Platform {

class HumanoidRig {
 public:
  static constexpr const char* kRoot = "Root_M";
  static constexpr const char* kSpine = "Spine1_M";
  static constexpr const char* kChest = "Chest_M";
  static constexpr const char* kNeck = "Neck_M";
  static constexpr const char* kHead = "Head_M";
  static constexpr const char* kShoulderL = "Shoulder_L";
  static constexpr const char* kElbowL = "Elbow_L";
  static constexpr const char* kWristL = "Wrist_L";
  static constexpr const char* kShoulderR = "Shoulder_R";
  static constexpr const char* kElbowR = "Elbow_R";
  static constexpr const char* kWristR = "Wrist_R";
  static constexpr const char* kHipL = "Hip_L";
  static constexpr const char* kKneeL = "Knee_L";
  static constexpr const char* kAnkleL = "Ankle_L";
  static constexpr const char* kHipR = "Hip_R";
  static constexpr const char* kKneeR = "Knee_R";
  static constexpr const char* kAnkleR = "Ankle_R";

  struct Colours {
    Color skin{1.0f, 0.8f, 0.62f, 1.0f};
    Color shirt{0.2f, 0.5f, 0.9f, 1.0f};
    Color trousers{0.2f, 0.22f, 0.3f, 1.0f};
    Color shoes{0.12f, 0.1f, 0.1f, 1.0f};
  };

  // Bones plus a blocky body: head, torso, upper and lower arms, hands, legs and shoes.
  static ModelDescription Describe(const std::string& name, const Colours& colours);
  static ModelDescription Describe(const std::string& name) { return Describe(name, Colours{}); }
};

}  // namespace Platform
