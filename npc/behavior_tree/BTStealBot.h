#pragma once
#include "npc/behavior_tree/BTLeaf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Ombrel::Building {
class HouseController;
class SlotController;
}

namespace KT52::NPC::BehaviorTree {

// Walks to the target house, takes the bot of its best-earning slot and carries it home into a free slot. Every end
// of a steal other than the hand-over at home puts a taken bot back into the robbed slot, and every end (an
// interruption included) starts the next steal from the beginning.
class BTStealBot : public BTLeaf {
 public:
  enum class StealState : int32_t { MovingToHouse = 0, StealingBot = 1, ReturningHome = 2, Completed = 3 };
  static constexpr float kArrival = 2.0f;

  using BTLeaf::BTLeaf;
  StealState state = StealState::MovingToHouse;
  Platform::Handle<Ombrel::Building::HouseController> myHouse;
  Platform::Handle<Platform::GameObject> stolenBot;
  bool hasAcquiredBot = false;

  NodeStatus Execute() override;
  void OnTerminate(NodeStatus status) override;
  void ResetState();

 private:
  NodeStatus MoveToTarget(Ombrel::Building::HouseController* target);
  NodeStatus MarkStealing();
  NodeStatus CarryHome(Ombrel::Building::SlotController* freeSlot);
  NodeStatus Fail(bool clearTarget);
  void Carry(Platform::GameObject* bot);
  void RestoreVictim();
};

}  // namespace KT52::NPC::BehaviorTree
