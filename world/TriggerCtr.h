#pragma once
// Relays the trigger contacts of its object's colliders to one handler (a trap, a melee weapon, the player's
// trigger). The handler is held weakly: once it is gone, or before Init, contacts are dropped. Main thread only.
#include "platform/engine/Behaviour.h"
#include "world/ICharactorHanderTrigger.h"
#include "world/InterfaceRef.h"

namespace Ombrel::Utils {

class TriggerCtr : public Platform::Behaviour {
 public:
  InterfaceRef<ICharactorHanderTrigger> handlerCharactor;

  void Init(ICharactorHanderTrigger* charactor) { handlerCharactor = InterfaceRef<ICharactorHanderTrigger>(charactor); }

  void OnTriggerEnter(Platform::Collider* other) override;
  void OnTriggerExit(Platform::Collider* other) override;
};

}  // namespace Ombrel::Utils
