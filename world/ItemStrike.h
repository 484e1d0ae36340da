#pragma once
// What traps, melee weapons and turret bullets share when they hit a character: the "Player" is knocked down through
// IPlayerCharacter, a rival ("Npc") through the INpcKnockback of its body, found from the touched object up through
// its parents, so a child collider of a rival reaches the rival. The hit effect appears under the touched object,
// 1 m above the character, and goes by itself after a while.
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector3.h"

namespace Ombrel {
class INpcKnockback;
}

namespace Ombrel::Item {

class ItemStrike {
 public:
  static bool IsPlayer(const Platform::GameObject* touched);
  static bool IsNpc(const Platform::GameObject* touched);
  static INpcKnockback* FindNpcBody(const Platform::GameObject* touched);
  // True when `other` is `owner` or sits anywhere below it (a ridden vehicle, a held weapon); false without owner.
  static bool IsPartOf(const Platform::GameObject* other, const Platform::GameObject* owner);

  // Knocks the player down from `source` (isPush false, enableBox true) and marks the hit.
  static void StrikePlayer(Platform::GameObject* touched, Platform::Vector3 source, const Platform::Template& effect);
  // Pushes the rival away from `source` (isPush true, enableBox true, isHouse false) and marks the hit; false when
  // the touched object belongs to no rival body.
  static bool StrikeNpc(Platform::GameObject* touched, Platform::Vector3 source, const Platform::Template& effect);

  static void CreateEffect(const Platform::Template& effect, Platform::Vector3 pos, Platform::Transform* parent);
};

}  // namespace Ombrel::Item
