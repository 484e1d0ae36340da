#pragma once
// The scene singleton that creates the owner of every rival house (IRivalSpawner), starts its behaviour tree one
// second of game time later, keeps the rivals in spawn order and holds their attack mode. It also answers the city's
// street-bot claims (NPCBotTargetManager) and the HUD's rival tools (IRivalTools) while it exists. A second manager destroys its own object. Main thread
// only.
#include <string>
#include <vector>

#include "npc/ModeRuntime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "player/IRivalTools.h"
#include "world/IRivalSpawner.h"

namespace KT52::NPC {
class NPCBehaviorTree;
}

namespace Ombrel::NPC {

class NPCController;

class NPCManager : public Platform::Behaviour, public IRivalSpawner, public IRivalTools {
 public:
  static constexpr const char* kTemplateName = "NPC";
  static constexpr float kTreeStartDelay = 1.0f;

  Platform::Template npcTemplate{kTemplateName};
  std::vector<Platform::Handle<Platform::GameObject>> npcs;
  ModeRuntime modeRuntime = ModeRuntime::Normal;

  static NPCManager* Instance();

  Platform::GameObject* SpawnNPCForHouse(Building::HouseController& house) override;
  int OnChangeModeRuntime() override;
  // The HUD's dragon-attack button: the first rival that rolled a mount runs at the player.
  void OnDragonNpcAttackPlayer() override;
  void DespawnAllNPCs();
  const std::vector<Platform::Handle<Platform::GameObject>>& GetAllNPCs() const { return npcs; }
  Platform::GameObject* GetNPCByHouseID(const std::string& houseID) const;
  // The rivals' bodies still alive, in spawn order.
  std::vector<NPCController*> Controllers() const;
  // The run's tally: "rivals N: X collected, Y stolen (Z from the player), W sold, S stuck, money M", where stuck
  // counts the times the mover sent a rival home and money is the rivals' coins together.
  std::string Describe() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::Routine DelayedActionNpc(Platform::Handle<KT52::NPC::NPCBehaviorTree> tree,
                                     Platform::Handle<NPCController> body,
                                     Platform::Handle<Building::HouseController> house);
  bool isInstance_ = false;
};

}  // namespace Ombrel::NPC
