/*
 * Sorts the avatar's trigger contacts by tag and turns them into HUD buttons, calls on houses,
 * items and shops, and the remembered objContact. Start connects the relay, which reports back
 * through HanderTriggerEnter and HanderTriggerExit. Entering passes the object to at most one
 * handler, while leaving can do two jobs for the same object. Leaving undoes the highlight, the
 * intruder entry and isPlayerInHouse set on entering, so the two sides must be changed together.
 */
#include "player/PlayerCharacterTrigger.h"

#include "platform/engine/Log.h"
#include "player/CubelaneThirdPersonController.h"
#include "state/TagName.h"
#include "world/BotController.h"
#include "world/HouseController.h"
#include "world/IGameInputView.h"
#include "world/IPopupView.h"
#include "world/ItemController.h"
#include "world/ShopController.h"
#include "world/SlotController.h"

namespace Ombrel::Character {

using Platform::GameObject;
using Utils::TagName;

void PlayerCharacterTrigger::Start() {
  triggerCtr = GetComponent<Utils::TriggerCtr>();
  // An existing relay is reused and one is added only when none is found, so the object needs no
  // relay set up beforehand.
  if (!triggerCtr) triggerCtr = gameObject()->AddComponent<Utils::TriggerCtr>();
  triggerCtr->Init(this);
}

Platform::Transform* PlayerCharacterTrigger::Avatar() const { return transform(); }

void PlayerCharacterTrigger::HanderTriggerEnter(GameObject* otherGo) {
  if (otherGo == nullptr) return;
  if (otherGo->CompareTag(TagName::Tag_Bot)) return OnHandleContactBot(otherGo);
  if (otherGo->CompareTag(TagName::Tag_Slot)) return OnHandleContactSlot(otherGo);
  if (otherGo->CompareTag(TagName::Tag_House)) return OnHandleContactBuilding(otherGo);
  if (otherGo->CompareTag(TagName::Tag_Item)) return OnHandleContactItem(otherGo);
  if (otherGo->CompareTag(TagName::Tag_ShopDefensive)) return OnHandleContactShopDefensive(otherGo);
}

// The avatar's trigger meets a bot's solid body as well as its trigger, so a bot already walking to a slot or seated
// in one touches it too: only a free street bot offers the claim, and it does not take the contact from one that does.
void PlayerCharacterTrigger::OnHandleContactBot(GameObject* obj) {
  auto* bot = obj->GetComponent<Bot::BotController>();
  if (bot == nullptr || !bot->CanCollectBot()) return;
  IGameInputView::Current().ShowButtonClaim();
  objContact = bot;
  bot->SetHighlightObject(true);
}

void PlayerCharacterTrigger::OnHandleContactSlot(GameObject* obj) {
  auto* contact = obj->GetComponent<Controller::InteractObject>();
  if (contact == nullptr) return;
  // Stored before the checks below, so a slot that offers no button still replaces the previous
  // contact.
  objContact = contact;
  auto* slot = dynamic_cast<Building::SlotController*>(contact);
  // Another kind of interactive object under the slot tag stays the contact but gets no button and
  // no highlight.
  if (slot == nullptr) return;
  if (slot->playerSlot) {
    // Income is collected before the sell check, so a slot with no bot to sell still pays out.
    slot->OnCollectIncome();
    if (!slot->CanSellBot()) return;
    IGameInputView::Current().ShowButtonSell();
  } else {
    CubelaneThirdPersonController* player = CubelaneThirdPersonController::instance();
    if (!slot->CanStealBot() || player == nullptr || !player->CanStealSlot()) return;
    IGameInputView::Current().ShowButtonClaim();
  }
  // Reached only when one of the branches above has shown a button, so the highlight marks a slot
  // that can be acted on.
  contact->SetHighlightObject(true);
}

void PlayerCharacterTrigger::OnHandleContactBuilding(GameObject* obj) {
  auto* house = dynamic_cast<Building::HouseController*>(obj->GetComponent<Controller::InteractObject>());
  if (house == nullptr) return;
  if (!house->IsPlayerHouse) {
    // The avatar's transform identifies the intruder; OnHandleExitBuilding passes the same one to
    // RemoveInvader, so both must keep using Avatar().
    house->DetectInvader(Avatar());
    return;
  }
  IGameInputView::Current().ShowButtonBackHouse();
  CubelaneThirdPersonController* player = CubelaneThirdPersonController::instance();
  if (player == nullptr) return;
  player->OnDropBotSteal();
  // Set before the merge check so that the check runs with the avatar already counted as inside;
  // leaving keeps the same order.
  player->isPlayerInHouse = true;
  player->CheckShowBtnMergeSlot();
}

void PlayerCharacterTrigger::OnHandleContactItem(GameObject* obj) {
  if (auto* item = obj->GetComponent<Controller::ItemController>()) item->OnClaimItem();
}

// The stand hands over its clock: the time left in its round and the rounds the closed popup missed.
void PlayerCharacterTrigger::OnHandleContactShopDefensive(GameObject* obj) {
  auto* shop = obj->GetComponent<Building::ShopController>();
  if (shop == nullptr) return;
  IPopupView::Current().ShowPopupDefensive(shop->GetTimeRestock(), shop->GetRestockCount());
}

void PlayerCharacterTrigger::HanderTriggerExit(GameObject* otherGo) {
  if (otherGo == nullptr) return;
  if (auto* contact = otherGo->GetComponent<Controller::InteractObject>()) {
    IGameInputView::Current().HideButtonInteract();
    contact->SetHighlightObject(false);
    // Contacts can overlap: after entering slot A and then slot B, leaving A finds B in objContact
    // and keeps it.
    if (objContact.get() == contact) objContact.Reset();
  }
  // There is no return above, because a house can be an interactive object as well: it gets the
  // button and highlight cleanup first, then its own exit handling.
  if (otherGo->CompareTag(TagName::Tag_House)) {
    OnHandleExitBuilding(otherGo);
    return;
  }
  if (!otherGo->CompareTag(TagName::Tag_Item)) return;
  if (auto* item = otherGo->GetComponent<Controller::ItemController>()) item->OnPlayerExit();
}

void PlayerCharacterTrigger::OnHandleExitBuilding(GameObject* obj) {
  auto* house = obj->GetComponent<Building::HouseController>();
  if (house == nullptr) return;
  house->RemoveInvader(Avatar());
  if (!house->IsPlayerHouse) return;
  Platform::Log::Info("exit ??");
  CubelaneThirdPersonController* player = CubelaneThirdPersonController::instance();
  if (player == nullptr) return;
  player->isPlayerInHouse = false;
  player->CheckShowBtnMergeSlot();
}

}  // namespace Ombrel::Character
