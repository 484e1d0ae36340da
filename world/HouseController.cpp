/*
 * Sets a house up in its first frame, answers lookups over the shared registry, and tracks who is
 * inside. Start registers the house before anything else, because registration may reset the layer
 * count that a rival house then advances. DetectInvader and RemoveInvader maintain the intruder
 * list, which a rival house shares with its owner's blackboard, and Update periodically pushes the
 * listed characters out while the house is locked.
 */
#include "world/HouseController.h"

#include <algorithm>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"
#include "state/TagName.h"
#include "world/BotController.h"
#include "world/IGameView.h"
#include "world/INpcKnockback.h"
#include "world/IPlayerCharacter.h"
#include "world/IRivalSpawner.h"
#include "world/ItemController.h"
#include "world/SlotController.h"

namespace Ombrel::Building {

using Platform::Handle;
using Platform::Transform;

int HouseController::indexLayer = 0;

// A function-local static is built on first use, so a query that runs before any house has
// registered finds an empty registry.
HouseController::Registry& HouseController::dictHouse() {
  static Registry registry;
  return registry;
}

HouseController* HouseController::GetPlayerHouse() {
  for (const auto& [houseId, house] : dictHouse())
    if (house && house->IsPlayerHouse) return house.get();
  return nullptr;
}

// The pointers are not owned and are valid only while the houses exist, so callers should not keep
// them beyond the current use.
std::vector<HouseController*> HouseController::GetAllHouse(bool includePlayer) {
  std::vector<HouseController*> houses;
  for (const auto& [houseId, house] : dictHouse())
    if (house && (includePlayer || !house->IsPlayerHouse)) houses.push_back(house.get());
  return houses;
}

HouseController* HouseController::GetHouseById(const std::string& idPlayer) {
  for (const auto& [houseId, house] : dictHouse())
    if (houseId == idPlayer && house) return house.get();
  return nullptr;
}

Platform::Vector3 HouseController::GetPosback() const {
  return transPosBack ? transPosBack->position() : transform()->position();
}

void HouseController::Start() {
  Register();
  if (IsPlayerHouse)
    StartPlayerHouse();
  else
    StartRivalHouse();
  BindItems();
  // This must follow the player or rival setup: SetGates touches the upper gate only once the
  // second floor is marked as unlocked.
  SetLocked(false);
  // The label comes after the rival setup, which is where a rival house gets its playerName.
  SetNameHouse();
}

// A colliding id would be refused by the registry, leaving the house unreachable, so it is drawn again.
void HouseController::Register() {
  Registry& registry = dictHouse();
  // Dead entries go first, otherwise they would keep the registry from being empty and the layer
  // count would carry on from the previous scene instead of starting at House1 again.
  std::erase_if(registry, [](const auto& entry) { return !entry.second; });
  if (registry.empty()) indexLayer = 0;
  const auto taken = [&registry](const std::string& candidate) {
    return std::any_of(registry.begin(), registry.end(), [&](const auto& entry) { return entry.first == candidate; });
  };
  do {
    id = Utils::GameUtils::GenerateUniqueID(7, 11);
  } while (taken(id));
  registry.emplace_back(id, this);
}

void HouseController::StartPlayerHouse() {
  if (txtMulti) txtMulti->gameObject()->SetActive(true);
  const PlayerData* player = PlayerData::Get();
  if (itemUnlockFloor && player != nullptr && player->IsUnlockItem(itemUnlockFloor->id)) SetUnlock2ndFloor();
  // Slots of both floors are marked before the saved bots are seated, even when the second floor
  // is still closed.
  for (SlotList* floor : {&slots, &slots2ndFloor})
    for (const Handle<SlotController>& slot : *floor)
      if (slot) slot->playerSlot = true;
  RestoreSeatedBots();
  if (!objGateLock) return;
  if (Platform::Collider* gate = objGateLock->GetComponent<Platform::Collider>())
    gate->SetExcludeLayers(gate->excludeLayers() | Platform::LayerMask::GetMask({"Player", "House"}));
}

void HouseController::StartRivalHouse() {
  GameData* registry = GameData::Get();
  std::optional<std::string> name = registry != nullptr ? registry->GetRandomNameNPC() : std::nullopt;
  // With no registry or no name available the name is empty, and the label is then set to an empty
  // text.
  playerName = name.value_or("");
  ++indexLayer;
  const int layer = Platform::LayerMask::NameToLayer("House" + std::to_string(indexLayer));
  // The number is used up even when the layer does not exist. If House3 is missing, that house
  // keeps the layer it has and the next rival tries House4.
  if (layer < 0) {
    Platform::Log::Warning("[House] no physics layer House" + std::to_string(indexLayer) + " for house " + id);
  } else {
    gameObject()->SetLayer(layer);
    if (objGateLock) objGateLock->SetLayer(layer);
  }
  if (itemUnlockFloor) itemUnlockFloor->gameObject()->SetActive(false);
  // The owner is requested last, so the spawner receives a house that already has its id, name and
  // layer.
  if (registry != nullptr && !registry->hide_canvas_info_bot) IRivalSpawner::Current().SpawnNPCForHouse(*this);
}

void HouseController::BindItems() {
  for (const Handle<Controller::ItemController>* item :
       {&itemLockFree, &itemLockReward, &itemLockFreeFloor2, &itemLockRewardFloor2, &itemUnlockFloor})
    if (*item) (*item)->SetItemOfHouseOwner(this);
}

// The save keeps entries it cannot restore now: a later run with more slots or definitions may use them.
void HouseController::RestoreSeatedBots() {
  const PlayerData* player = PlayerData::Get();
  if (player == nullptr || !player->dictSlotBot) return;
  // Iterating over a copy keeps the loop valid if seating a bot changes the saved map.
  const PlayerData::SlotBotMap entries = *player->dictSlotBot;
  for (const auto& [key, botId] : entries) {
    Platform::Log::Info("slot save " + Platform::LogText::Escape(key) + " - " +
                        Platform::LogText::Escape(botId.value_or("")));
    SlotController* slot = GetSlotFreeByOrder(key);
    if (slot == nullptr) {
      Platform::Log::Warning("[House] no slot carries the saved key " + Platform::LogText::Escape(key) +
                             "; its bot stays in the save");
      continue;
    }
    const Data::BotDataSO* definition = botId ? GameData::GetBotDataById(*botId) : nullptr;
    if (definition == nullptr) continue;
    Platform::GameObject* object = Platform::Instantiate(definition->bodyTemplate, slot->transform()->position(),
                                                         Platform::Quaternion::identity());
    if (object == nullptr) continue;
    Bot::BotController* bot = object->GetComponent<Bot::BotController>();
    if (bot == nullptr) {
      Platform::Log::Error("[House] template '" + definition->bodyTemplate.name + "' has no BotController");
      // The freshly made object is removed, so no figure without a controller is left standing at
      // the slot.
      Platform::Object::Destroy(object);
      continue;
    }
    bot->InitSaveSlot(slot, definition);
  }
}

void HouseController::SetupBlackboard(std::shared_ptr<KT52::NPC::IHomeMemory> npcBlackboard) {
  blackboard = std::move(npcBlackboard);
  // Passing null detaches the house from its memory; a rival house then records no further
  // intruders.
  if (blackboard) blackboard->SetHome(transform(), isLocked);
}

void HouseController::SetNameHouse() {
  if (txtHouseName) txtHouseName->SetText(IsPlayerHouse ? kPlayerHouseName : playerName);
}

void HouseController::DetectInvader(Transform* intruder) {
  if (intruder == nullptr) return;
  KT52::NPC::TransformList& list = *intrudersInArea;
  // A character already listed is ignored, so repeated contacts raise one alert or one report per
  // stay.
  if (std::find(list.begin(), list.end(), intruder) != list.end()) return;
  if (IsPlayerHouse) {
    list.emplace_back(intruder);
    IGameView::Current().ShowAlertPanelAndMess("Someone is entering your house.");
    return;
  }
  // A rival house records nobody until it has both a blackboard and an owner. The owner is
  // recognised by its game object, so it never counts as an intruder in its own house.
  if (!blackboard || !ownerNPC || intruder->gameObject() == ownerNPC->gameObject()) return;
  list.emplace_back(intruder);
  // The blackboard receives the shared list itself, not a copy, so later additions and removals
  // are visible through the same pointer.
  blackboard->OnIntruderEntered(intrudersInArea);
}

void HouseController::RemoveInvader(Transform* intruder) {
  KT52::NPC::TransformList& list = *intrudersInArea;
  auto it = std::find(list.begin(), list.end(), intruder);
  if (it != list.end()) list.erase(it);
}

void HouseController::Update() {
  // The timer also runs while the house is unlocked, so the first push after locking can come
  // early: if it stands at 0.4 when the gate closes, the push follows about 0.1 s later.
  timeRefesh += Platform::Time::deltaTime();
  if (timeRefesh < kPushOutInterval) return;
  timeRefesh = 0.0f;
  if (isLocked) PushOutIntruders();
}

// Characters stay listed until their own exit contact removes them; only entries whose object is gone are dropped,
// so one destroyed intruder never shields the others.
void HouseController::PushOutIntruders() {
  std::erase_if(*intrudersInArea, [](const Handle<Transform>& entry) { return !entry.IsUsable(); });
  // A knock-back may lead to calls that edit the intruder list, so the loop walks a copy.
  const KT52::NPC::TransformList visiting = *intrudersInArea;
  const Platform::Vector3 source = transform()->position();
  for (const Handle<Transform>& entry : visiting) {
    Transform* intruder = entry.get();
    // Checked again for each entry, because an earlier knock-back in this same loop may have
    // destroyed a later character.
    if (intruder == nullptr || !entry.IsUsable()) continue;
    if (intruder->CompareTag(Utils::TagName::Tag_Player)) {
      Platform::Log::Info("OnCheckAddKnockback " + intruder->gameObject()->name());
      IPlayerCharacter::Current().OnGetAttacked(source, false, false);
    } else if (intruder->CompareTag(Utils::TagName::Tag_Npc)) {
      if (INpcKnockback* npc = intruder->GetComponent<INpcKnockback>())
        npc->OnGetKnockbackOrPush(source, false, false, true);
    }
  }
}

}  // namespace Ombrel::Building
