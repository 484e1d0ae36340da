#pragma once
// A melee weapon. Its collider is on only during a swing; every character other than its holder that the swing
// touches is knocked down ("Player") or pushed away from the holder ("Npc" with a rival body). Every contact hits
// again: a swing has no memory of what it hit. Main thread only.
#include <cstdint>

#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "world/ICharactorHanderTrigger.h"
#include "world/ItemCtr.h"
#include "world/TriggerCtr.h"

namespace Pellor::Item {

class MeleeCtr : public Ombrel::Item::ItemCtr, public Ombrel::Utils::ICharactorHanderTrigger {
 public:
  Platform::Handle<Ombrel::Utils::TriggerCtr> triggerCtr;
  bool autoAttack = false;
  int32_t mask = 0;
  int dame = 1;
  Platform::Template effectHit;
  float scaleForce = 5.0f;

  void Start() override;
  void Init() override;
  void HanderTriggerEnter(Platform::GameObject* otherGo) override;
  void HanderTriggerExit(Platform::GameObject* otherGo) override;
};

}  // namespace Pellor::Item
