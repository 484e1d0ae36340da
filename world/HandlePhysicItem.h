#pragma once
// Area queries and pushes for items: the characters around a point, and a knock-back impulse on one of them.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "world/ICharactor.h"

namespace Ombrel::Item {

class HandlePhysicItem {
 public:
  // Every character whose collider lies in the sphere (all layers), once per collider, except `user`'s own object.
  static std::vector<Utils::ICharactor*> GetCharactorAroundArea(Platform::Vector3 position, float radius,
                                                                const Platform::GameObject* user);
  // Stops the character's body and applies `force` as an impulse, when it has a body and accepts a push.
  static void AddForceKnockBack(Utils::ICharactor* charactor, Platform::Vector3 force);
};

}  // namespace Ombrel::Item
