#pragma once
// Turns a placed turret's base (yaw only) and barrel (pitch only) towards its target, at rotationSpeed of the frame's
// game time, and tells the turret it may shoot once the base faces the target to within 5 degrees. isReverce is for
// models built facing backwards. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "world/MachenicCtr.h"

namespace Ombrel::Item {

class MachineRotate : public Platform::Behaviour {
 public:
  Platform::Handle<MachenicCtr> ctr;
  bool isReverce = false;
  float rotationSpeed = 5.0f;
  Platform::Event<float> EventRotate;
  float scaleRotate = 1.0f;

  void Start() override;
  void Update() override;

 private:
  void TurnBase(Platform::Transform* base, Platform::Vector3 aim, float step);
  void TurnHead(Platform::Transform* head, Platform::Vector3 aim, float step);
  bool IsAimed(const Platform::Transform* base, Platform::Vector3 aim) const;
};

}  // namespace Ombrel::Item
