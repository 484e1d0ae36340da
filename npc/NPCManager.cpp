/*
 * Keeps one live manager, creates a rival for each house it is asked to fill unless the player
 * owns it, and answers queries about the rivals. Spawning joins tree, body and house through one
 * blackboard at once, and a routine starts the tree later, so a rival exists for a moment before
 * it acts. The spawned objects are held as handles that can go dead, so lookups, mode changes and
 * the tally pass over empty ones. Awake claims the instance and registers the services; OnDestroy
 * withdraws them.
 */
#include "npc/NPCManager.h"

#include "npc/NPCBehaviorTree.h"
#include "npc/NPCBotTargetManager.h"
#include "npc/NPCController.h"
#include "npc/NpcTrigger.h"
#include "platform/engine/Quaternion.h"
#include "world/HouseController.h"

namespace Ombrel::NPC {

using Platform::GameObject;
using Platform::Handle;

namespace {
Handle<NPCManager>& instance() {
  static Handle<NPCManager> manager;
  return manager;
}
}  // namespace

NPCManager* NPCManager::Instance() { return instance().get(); }

void NPCManager::Awake() {
  // A duplicate leaves isInstance_ false, so its own OnDestroy returns early and the first
  // manager's registrations stay in place.
  if (instance()) {
    Platform::Object::Destroy(gameObject());
    return;
  }
  instance() = this;
  isInstance_ = true;
  IRivalSpawner::Set(this);
  IRivalTools::Set(this);
  NPCBotTargetManager::Install();
}

void NPCManager::OnDestroy() {
  if (!isInstance_) return;
  IRivalSpawner::Set(nullptr);
  IRivalTools::Set(nullptr);
  NPCBotTargetManager::Uninstall();
  NPCController::specialNPCDragon.Reset();
  instance().Reset();
}

GameObject* NPCManager::SpawnNPCForHouse(Building::HouseController& house) {
  if (house.IsPlayerHouse) return nullptr;
  GameObject* npc = Platform::Instantiate(npcTemplate, house.GetPosback(), Platform::Quaternion::identity(), transform());
  if (npc == nullptr) return nullptr;
  auto* tree = npc->GetComponent<KT52::NPC::NPCBehaviorTree>();
  auto* body = tree != nullptr ? tree->GetComponent<NPCController>() : nullptr;
  if (body == nullptr) return npc;
  // One blackboard for the tree, the body and the house from the first frame on.
  body->npcBlackboard = tree->blackboard;
  tree->blackboard->npcController = body;
  body->SetHouseData(&house);
  house.SetupBlackboard(tree->blackboard);
  house.SetOwnerNPC(body);
  StartRoutine(DelayedActionNpc(tree, body, &house));
  npcs.emplace_back(npc);
  return npc;
}

// Takes handles because the objects may be destroyed during the wait. The body's blackboard is
// assigned again at the end so that it matches the one the tree holds after its Init.
Platform::Routine NPCManager::DelayedActionNpc(Handle<KT52::NPC::NPCBehaviorTree> tree, Handle<NPCController> body,
                                               Handle<Building::HouseController> house) {
  co_await Platform::WaitForSeconds(kTreeStartDelay);
  if (!tree || !body) co_return;
  tree->Init();
  if (NpcTrigger* trigger = body->npcTrigger.get()) trigger->homeController = house;
  if (tree->blackboard) tree->blackboard->Init();
  body->npcBlackboard = tree->blackboard;
}

// Alternates between two resting modes. From Normal it goes to None_Atk_Player; the next call
// sends the live rivals at the player and comes back to Normal. Atk_Player holds only while that
// loop runs, so it is never the value returned.
int NPCManager::OnChangeModeRuntime() {
  if (modeRuntime == ModeRuntime::Normal) {
    modeRuntime = ModeRuntime::None_Atk_Player;
    return static_cast<int>(modeRuntime);
  }
  modeRuntime = ModeRuntime::Atk_Player;
  for (NPCController* rival : Controllers()) rival->OnForceAttackPlayer();
  modeRuntime = ModeRuntime::Normal;
  return static_cast<int>(modeRuntime);
}

void NPCManager::OnDragonNpcAttackPlayer() {
  if (NPCController* dragon = NPCController::specialNPCDragon.get()) dragon->OnForceAttackPlayer();
}

void NPCManager::DespawnAllNPCs() {
  for (const Handle<GameObject>& npc : npcs)
    if (npc) Platform::Object::Destroy(npc.get());
  npcs.clear();
}

// Compares the body's npcId with the house id and returns the first match in spawn order, or null
// when no live rival has it.
GameObject* NPCManager::GetNPCByHouseID(const std::string& houseID) const {
  for (const Handle<GameObject>& npc : npcs) {
    if (!npc) continue;
    const NPCController* body = npc->GetComponent<NPCController>();
    if (body != nullptr && body->npcId == houseID) return npc.get();
  }
  return nullptr;
}

// The raw pointers do not notice a rival's destruction, so use the list at once and do not store
// it.
std::vector<NPCController*> NPCManager::Controllers() const {
  std::vector<NPCController*> bodies;
  bodies.reserve(npcs.size());
  for (const Handle<GameObject>& npc : npcs)
    if (npc)
      if (NPCController* body = npc->GetComponent<NPCController>()) bodies.push_back(body);
  return bodies;
}

// Reads live bodies only, so a destroyed rival drops out of the totals. One without a blackboard
// still counts but adds no money.
std::string NPCManager::Describe() const {
  int64_t collected = 0, stolen = 0, fromPlayer = 0, sold = 0, stuck = 0, money = 0;
  const std::vector<NPCController*> bodies = Controllers();
  for (const NPCController* body : bodies) {
    collected += body->botsCollected;
    stolen += body->botsStolen;
    fromPlayer += body->botsStolenFromPlayer;
    sold += body->botsSold;
    stuck += body->timesSentHome;
    if (body->npcBlackboard) money += body->npcBlackboard->currentMoney;
  }
  return "rivals " + std::to_string(bodies.size()) + ": " + std::to_string(collected) + " collected, " +
         std::to_string(stolen) + " stolen (" + std::to_string(fromPlayer) + " from the player), " +
         std::to_string(sold) + " sold, " + std::to_string(stuck) + " stuck, money " + std::to_string(money);
}

}  // namespace Ombrel::NPC
