/*
 * Passes the weapon's trigger contacts to ItemStrike. Start reuses the TriggerCtr already on the
 * object or adds one, then hands this weapon to it.
 */
#include "world/MeleeCtr.h"

#include "platform/engine/Transform.h"
#include "world/ItemStrike.h"

namespace Pellor::Item {

using Ombrel::Item::ItemStrike;

void MeleeCtr::Start() {
  ItemCtr::Start();
  if (!triggerCtr) triggerCtr = GetComponent<Ombrel::Utils::TriggerCtr>();
  if (!triggerCtr) triggerCtr = gameObject()->AddComponent<Ombrel::Utils::TriggerCtr>();
  triggerCtr->Init(this);
}

void MeleeCtr::Init() { ItemCtr::Init(); }

void MeleeCtr::HanderTriggerEnter(Platform::GameObject* otherGo) {
  if (otherGo == nullptr || IsUserOrPart(otherGo)) return;
  if (ItemStrike::IsPlayer(otherGo)) {
    ItemStrike::StrikePlayer(otherGo, transform()->position(), effectHit);
    return;
  }
  // The player is struck from the weapon's position, a rival from the holder's.
  if (ItemStrike::IsNpc(otherGo)) ItemStrike::StrikeNpc(otherGo, UserPosition(), effectHit);
}

void MeleeCtr::HanderTriggerExit(Platform::GameObject*) {}

}  // namespace Pellor::Item
