/*
 * Spreads a sale over several ticks: walk to the house, sell one bot, then stamp the time and
 * answer Success. The steps before the last answer Running, so the next tick resumes at the state
 * kept in the node, and a failure sends that state back to the walk. The money and the time go to
 * the blackboard shared with the other nodes.
 */
#include "npc/behavior_tree/BTDeleteCheapestBot.h"

#include "npc/NPCController.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace KT52::NPC::BehaviorTree {

using Ombrel::Building::HouseController;
using Ombrel::Building::SlotController;

NodeStatus BTDeleteCheapestBot::Execute() {
  if (blackboard->currentState != NPCBlackboard::NPCState::Idle) SetState(NPCBlackboard::NPCState::Idle);
  HouseController* house = House();
  if (house == nullptr) {
    ResetState();
    return NodeStatus::Failure;
  }
  switch (state) {
    case DeleteState::MovingToHouse:
      MoveTo(house->transform()->position());
      if (DistanceTo(house->transform()->position()) <= kArrival) state = DeleteState::DeletingBot;
      return NodeStatus::Running;
    case DeleteState::DeletingBot:
      return Sell(*house);
    case DeleteState::Completed:
      targetSlot.Reset();
      blackboard->lastActionTime = Now();
      state = DeleteState::MovingToHouse;
      return NodeStatus::Success;
  }
  return NodeStatus::Failure;
}

NodeStatus BTDeleteCheapestBot::Sell(HouseController& house) {
  SlotController* slot = FindCheapestBotSlot(house);
  targetSlot = slot;
  // The slot is looked for only on arrival, so a house with nothing to sell costs the walk and
  // then fails.
  if (slot == nullptr || slot->data == nullptr) {
    ResetState();
    return NodeStatus::Failure;
  }
  blackboard->currentMoney += slot->data->cost;
  slot->SetEmpty(true);
  if (Ombrel::NPC::NPCController* body = Body()) ++body->botsSold;
  state = DeleteState::Completed;
  return NodeStatus::Running;
}

SlotController* BTDeleteCheapestBot::FindCheapestBotSlot(const HouseController& house) {
  SlotController* cheapest = nullptr;
  for (const auto& handle : house.slots) {
    SlotController* slot = handle.get();
    if (slot == nullptr || !slot->CanSellBot() || slot->data == nullptr) continue;
    // Income decides, not cost, and a tie keeps the earlier slot: incomes 5, 3 and 3 give the
    // second slot.
    if (cheapest == nullptr || slot->data->income < cheapest->data->income) cheapest = slot;
  }
  return cheapest;
}

}  // namespace KT52::NPC::BehaviorTree
