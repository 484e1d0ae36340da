#include "npc/behavior_tree/BTCollectBot.h"

#include "npc/NPCBotTargetManager.h"
#include "npc/NPCController.h"
#include "world/BotController.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace KT52::NPC::BehaviorTree {

using Ombrel::Bot::BotController;
using Ombrel::NPC::NPCBotTargetManager;
using State = NPCBlackboard::NPCState;

NodeStatus BTCollectBot::Execute() {
  NPCBlackboard& b = *blackboard;
  if (b.currentState == State::Falling) return Fail();
  if (state == CollectionState::MovingToBot && !b.targetBot) {
    b.isCollectingBot = false;
    return NodeStatus::Failure;
  }
  if (!b.isCollectingBot && state != CollectionState::MovingToBot) return Fail();  // cancelled from outside
  switch (state) {
    case CollectionState::MovingToBot:
      return MoveToBot();
    case CollectionState::BringingToHouse:
      return BringHome();
    case CollectionState::Completed:
      b.isCollectingBot = false;
      state = CollectionState::MovingToBot;
      b.lastActionTime = Now();
      return NodeStatus::Success;
  }
  return NodeStatus::Failure;
}

// Every start of a collection raises the flag, also for a rival whose state was restored to CollectingBot.
NodeStatus BTCollectBot::MoveToBot() {
  NPCBlackboard& b = *blackboard;
  SetState(State::CollectingBot);
  b.isCollectingBot = true;
  Ombrel::Building::HouseController* house = House();
  Ombrel::Building::SlotController* slot = house != nullptr ? house->GetSlotFree(false) : nullptr;
  if (slot == nullptr) return Fail();
  BotController* bot = b.targetBot.get();
  // The claim holds only while the bot is still the street bot claimed: one that left by the far gate, or a pooled
  // body walking again under a new id, is not ours to send.
  if (bot == nullptr || !bot->CanCollectBot() || !NPCBotTargetManager::IsClaimedBy(bot, &b)) return Fail();
  botCost = bot->dataSO != nullptr ? bot->dataSO->cost : 0;
  MoveTo(bot->transform()->position());
  if (DistanceTo(bot->transform()->position()) > kReachBot) return NodeStatus::Running;
  bot->MoveToSlot(slot);
  slot->SetWaitBotMove();
  unpaid_ = true;
  state = CollectionState::BringingToHouse;
  if (Ombrel::NPC::NPCController* body = Body()) ++body->botsCollected;
  return NodeStatus::Running;
}

NodeStatus BTCollectBot::BringHome() {
  Ombrel::Building::HouseController* house = House();
  if (house == nullptr) return Fail();
  MoveTo(house->transform()->position());
  if (DistanceTo(house->transform()->position()) > kArrivalHome) return NodeStatus::Running;
  Pay();
  ReleaseTarget();
  state = CollectionState::Completed;
  return NodeStatus::Running;
}

NodeStatus BTCollectBot::Fail() {
  Pay();
  ReleaseTarget();
  blackboard->isCollectingBot = false;
  state = CollectionState::MovingToBot;
  return NodeStatus::Failure;
}

void BTCollectBot::OnTerminate(NodeStatus status) {
  isInitialized = false;
  if (status != NodeStatus::Failure) return;
  Pay();
  if (!blackboard->targetBot) return;
  ReleaseTarget();
  blackboard->isCollectingBot = false;
  state = CollectionState::MovingToBot;
}

void BTCollectBot::ReleaseTarget() {
  if (BotController* bot = blackboard->targetBot.get()) NPCBotTargetManager::ReleaseBot(bot, blackboard.get());
  blackboard->targetBot.Reset();
}

// A quarter of the full 64-bit cost, the fraction dropped.
void BTCollectBot::Pay() {
  if (!unpaid_) return;
  unpaid_ = false;
  blackboard->currentMoney -= botCost / kPriceDivisor;
}

}  // namespace KT52::NPC::BehaviorTree
