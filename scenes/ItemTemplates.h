#pragma once
// The held and placed item templates the item definitions name: melee weapons, traps, turrets with their bullets,
// the hit effect and the vehicle markers. Each item template carries its definition when the registry knows it.
// Placed traps and turrets are not tagged "Item" (that tag marks pick-ups the avatar claims).
namespace Hoardmania::Scenes {

class ItemTemplates {
 public:
  static constexpr const char* kHitEffect = "effect_hit";
  static void Register();
};

}  // namespace Hoardmania::Scenes
