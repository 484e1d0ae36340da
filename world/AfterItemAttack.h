#pragma once
// What an item may do after it attacks (a screen shake, an effect); the game has no such item yet.
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace Ombrel::Item {

class AfterItemAttack : public Platform::Behaviour {
 public:
  float forceShakeCam = 0.0f;

  virtual void Handle(Platform::GameObject* user, Platform::Vector3 pos) = 0;
};

}  // namespace Ombrel::Item
