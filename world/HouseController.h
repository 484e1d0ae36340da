#pragma once
// A house: two floors of bot slots, a gate on each floor that is active while the house is locked, the lock and
// unlock items at its door, a name label, and for a rival house its owner and the owner's blackboard.
//
// At its first frame a house registers under a random id, drawn again until no live house has it. The player house
// marks its slots as player slots, opens its second floor when the player owns the unlock item and restores the
// seated bots the save records (a key that no slot carries, or a bot id without definition, is passed over and the
// restore goes on); its own gate lets the player through. A rival house takes the next rival name and its own
// physics layer "House<n>", hides its unlock item and asks for its owner (IRivalSpawner). Both then bind their items,
// unlock and show their name.
//
// The registry keeps houses in registration order for the run; entries of houses that no longer exist are skipped by
// every query and dropped at the next registration, and once none is left the rival layer count starts again (a main
// scene built afresh). Intruders are weak handles; every 0.5 s of game time while locked the house knocks each live
// one back (IPlayerCharacter for the player, INpcKnockback for a rival) and drops entries whose object is gone.
// Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Text.h"
#include "world/IHomeMemory.h"
#include "world/InteractObject.h"
#include "world/SlotMerge.h"

namespace Ombrel::Controller {
class ItemController;
}

namespace Ombrel::Building {

class SlotController;

class HouseController : public Controller::InteractObject {
 public:
  using SlotList = std::vector<Platform::Handle<SlotController>>;

  static constexpr const char* kPlayerHouseName = "My house";
  static constexpr float kPushOutInterval = 0.5f;

  std::string playerName = kPlayerHouseName;
  bool IsPlayerHouse = false;
  SlotList slots;
  SlotList slots2ndFloor;
  Platform::Handle<Platform::Transform> transPosBack;
  bool isLocked = false;
  Platform::Handle<Platform::GameObject> objGateLock;
  Platform::Handle<Platform::GameObject> objGateLock2ndFloor;
  Platform::Handle<Controller::ItemController> itemLockFree;
  Platform::Handle<Controller::ItemController> itemLockReward;
  Platform::Handle<Controller::ItemController> itemLockFreeFloor2;
  Platform::Handle<Controller::ItemController> itemLockRewardFloor2;
  Platform::Handle<Controller::ItemController> itemUnlockFloor;
  std::shared_ptr<KT52::NPC::IHomeMemory> blackboard;
  std::shared_ptr<KT52::NPC::TransformList> intrudersInArea = std::make_shared<KT52::NPC::TransformList>();
  Platform::Handle<Platform::Behaviour> ownerNPC;
  Platform::Handle<Platform::Text> txtHouseName;
  Platform::Handle<Platform::Text> txtMulti;
  bool isUnlock2ndFloor = false;
  float timeRefesh = 0.0f;

  static int indexLayer;

  static HouseController* GetPlayerHouse();
  static std::vector<HouseController*> GetAllHouse(bool includePlayer);
  static HouseController* GetHouseById(const std::string& idPlayer);

  Platform::Vector3 GetPosback() const;
  bool IsLocked() const { return isLocked; }

  SlotController* GetSlotFree(bool isSkipUnlockFloor) const;
  SlotController* GetSlotSteal(bool sort) const;
  SlotController* GetSlotFreeByOrder(const std::string& id) const;
  std::vector<SlotMerge> GetSlotMerge() const;
  SlotController* GetForceSlotFree() const;
  int64_t AutoColectIncomeNPC();
  void SortSlotIncome();

  void DetectInvader(Platform::Transform* intruder);
  void RemoveInvader(Platform::Transform* intruder);
  void SetupBlackboard(std::shared_ptr<KT52::NPC::IHomeMemory> npcBlackboard);
  void SetOwnerNPC(Platform::Behaviour* npc) { ownerNPC = npc; }

  void SetLocked(bool locked);
  void SetLockReward(bool locked);
  void SetUnlock2ndFloor();
  void SetNpcAutoLock();
  void SetNameHouse();
  void CheckTxtBonus() {}

  void Start() override;
  void Update() override;

 private:
  void Register();
  void StartPlayerHouse();
  void StartRivalHouse();
  void BindItems();
  void RestoreSeatedBots();
  void PushOutIntruders();
  void SetGates(bool locked);

  using Registry = std::vector<std::pair<std::string, Platform::Handle<HouseController>>>;
  static Registry& dictHouse();
};

}  // namespace Ombrel::Building
