#pragma once
// A turret's bullet: it flies straight along its forward direction and, every frame, handles each collider on
// layerContact within radiusCheck that is not its owner (nor part of the owner's hierarchy), then goes at the end of
// that frame. It also goes past maxDistance, and after a fixed lifetime when it cannot get that far (speed 0).
// Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector3.h"

namespace Ombrel::Item {

class MachineBullet : public Platform::Behaviour {
 public:
  float speed = 0.0f;
  float maxDistance = 20.0f;
  float radiusCheck = 0.0f;
  int32_t layerContact = 0;
  Platform::Vector3 startPos;
  Platform::Template effectHit;
  Platform::Handle<Platform::GameObject> user;

  void SetUser(Platform::GameObject* newUser) { user = newUser; }

  void Start() override;
  void Update() override;

 private:
  void Contact(Platform::GameObject* other);

  float age_ = 0.0f;
};

}  // namespace Ombrel::Item
