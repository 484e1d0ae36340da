/*
 * Unwraps each contact to the touched collider's game object and forwards it to the handler; a
 * contact without either is ignored.
 */
#include "world/TriggerCtr.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Ombrel::Utils {

void TriggerCtr::OnTriggerEnter(Platform::Collider* other) {
  if (other == nullptr || other->gameObject() == nullptr) return;
  // Looked up at each contact, so a later Init takes effect at once.
  if (ICharactorHanderTrigger* handler = handlerCharactor.get()) handler->HanderTriggerEnter(other->gameObject());
}

void TriggerCtr::OnTriggerExit(Platform::Collider* other) {
  if (other == nullptr || other->gameObject() == nullptr) return;
  if (ICharactorHanderTrigger* handler = handlerCharactor.get()) handler->HanderTriggerExit(other->gameObject());
}

}  // namespace Ombrel::Utils
