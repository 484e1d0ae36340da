#pragma once
#include "npc/behavior_tree/BTLeaf.h"
#include "platform/engine/Handle.h"

namespace Ombrel::Building {
class HouseController;
class SlotController;
}

namespace KT52::NPC::BehaviorTree {

// Walks home and sells, for its full cost, the bot that earns least on the house's first floor.
class BTDeleteCheapestBot : public BTLeaf {
 public:
  enum class DeleteState : int32_t { MovingToHouse = 0, DeletingBot = 1, Completed = 2 };
  static constexpr float kArrival = 2.0f;

  using BTLeaf::BTLeaf;
  DeleteState state = DeleteState::MovingToHouse;
  Platform::Handle<Ombrel::Building::SlotController> targetSlot;

  NodeStatus Execute() override;
  void OnTerminate(NodeStatus status) override {
    isInitialized = false;
    if (status == NodeStatus::Failure) ResetState();
  }
  void ResetState() {
    targetSlot.Reset();
    state = DeleteState::MovingToHouse;
  }
  static Ombrel::Building::SlotController* FindCheapestBotSlot(const Ombrel::Building::HouseController& house);

 private:
  NodeStatus Sell(Ombrel::Building::HouseController& house);
};

}  // namespace KT52::NPC::BehaviorTree
