/*
 * Runs a theft as a chain of steps, one per tick: walk to the target house and pick up a bot, mark
 * the robbed slot, carry the bot home, close. Execute checks the target and looks for a free slot
 * at home before it passes control to the current step. The blackboard's slotTargetRob and the
 * node's hasAcquiredBot together say whether a bot is owed back, and a failed or interrupted run
 * goes through ResetState, where RestoreVictim acts on those two.
 */
#include "npc/behavior_tree/BTStealBot.h"

#include "npc/NPCController.h"
#include "npc/NpcAnimation.h"
#include "platform/engine/Quaternion.h"
#include "world/HouseController.h"
#include "world/SlotController.h"

namespace KT52::NPC::BehaviorTree {

using Ombrel::Building::HouseController;
using Ombrel::Building::SlotController;
using Platform::Vector3;

namespace {
// Both offsets are local to the bot's parent, which Carry makes the rival.
constexpr Vector3 kCarryPosition{0.0f, 1.0f, 1.0f};
constexpr Vector3 kDroppedPosition{0.0f, 0.5f, 0.3f};
constexpr float kCarryYaw = 90.0f;
}  // namespace

NodeStatus BTStealBot::Execute() {
  NPCBlackboard& b = *blackboard;
  HouseController* target = nullptr;
  if (Platform::Transform* t = b.targetHouseToRob.get()) target = t->GetComponent<HouseController>();
  // A missing target matters only on the way there; a bot already taken can still be carried home.
  if (target == nullptr && state == StealState::MovingToHouse) return Fail(false);
  SetState(NPCBlackboard::NPCState::RobbingHouse);
  if (!hasAcquiredBot && state == StealState::MovingToHouse && (target == nullptr || target->isLocked))
    return Fail(true);
  myHouse = House();
  // Looked up afresh on each tick, so CarryHome hands over to a slot that is free at that moment
  // and not to one remembered from the start.
  SlotController* freeSlot = myHouse ? myHouse->GetSlotFree(false) : nullptr;
  if (freeSlot == nullptr) return Fail(true);
  b.isStealing = true;
  switch (state) {
    case StealState::MovingToHouse:
      return MoveToTarget(target);
    case StealState::StealingBot:
      return MarkStealing();
    case StealState::ReturningHome:
      return CarryHome(freeSlot);
    case StealState::Completed:
      ResetState();
      return NodeStatus::Success;
  }
  return NodeStatus::Failure;
}

NodeStatus BTStealBot::MoveToTarget(HouseController* target) {
  NPCBlackboard& b = *blackboard;
  MoveTo(target->transform()->position());
  if (DistanceTo(target->transform()->position()) > kArrival) return NodeStatus::Running;
  SlotController* slot = target->GetSlotSteal(true);
  if (slot == nullptr) return Fail(true);
  b.slotTargetRob = slot;
  Platform::GameObject* bot = slot->GetBotToSteal();
  if (bot == nullptr) return Fail(true);
  // From here on a failure owes the bot back; the failures above restore nothing, because
  // RestoreVictim returns early while this is false.
  hasAcquiredBot = true;
  Carry(bot);
  state = StealState::StealingBot;
  if (Ombrel::NPC::NPCController* body = Body())
    if (Ombrel::NPC::NpcAnimation* animation = body->npcAnimation.get()) animation->SetAnimationStealing();
  return NodeStatus::Running;
}

NodeStatus BTStealBot::MarkStealing() {
  SlotController* robbed = blackboard->slotTargetRob.get();
  if (robbed == nullptr) {
    if (Platform::GameObject* bot = stolenBot.get()) bot->transform()->SetLocalPosition(kDroppedPosition);
    return Fail(true);
  }
  robbed->SetSlotStealing();
  state = StealState::ReturningHome;
  return NodeStatus::Running;
}

NodeStatus BTStealBot::CarryHome(SlotController* freeSlot) {
  // Not null here: Execute found freeSlot through this same handle earlier in the tick.
  HouseController* home = myHouse.get();
  MoveTo(home->transform()->position());
  if (DistanceTo(home->transform()->position()) > kArrival) return NodeStatus::Running;
  SlotController* robbed = blackboard->slotTargetRob.get();
  if (stolenBot && robbed != nullptr && robbed->GetBotToSteal() != nullptr) {
    // Read before the slot is emptied, so the count below goes by the slot as it was when robbed.
    const bool fromPlayer = robbed->playerSlot;
    // The free slot takes over from the robbed one first; emptied earlier, the robbed slot would
    // be a source with nothing in it.
    freeSlot->SetDataSteal(robbed);
    robbed->SetEmpty(true);
    if (Ombrel::NPC::NPCController* body = Body()) {
      ++body->botsStolen;
      if (fromPlayer) ++body->botsStolenFromPlayer;
    }
  }
  blackboard->slotTargetRob.Reset();  // handed over: nothing is left to restore
  hasAcquiredBot = false;
  state = StealState::Completed;
  return NodeStatus::Running;
}

void BTStealBot::Carry(Platform::GameObject* bot) {
  stolenBot = bot;
  Platform::Transform* t = bot->transform();
  // The parent is set first, so that the local position, rotation and scale below are relative to
  // the rival.
  if (Ombrel::NPC::NPCController* body = Body()) t->SetParent(body->transform(), false);
  t->SetLocalPosition(kCarryPosition);
  t->SetLocalRotation(Platform::Quaternion::Euler(0.0f, kCarryYaw, 0.0f));
  t->SetLocalScale(Vector3::one());
}

// With clearTarget the next search has to choose a house anew; without it the blackboard's target
// is left as it is.
NodeStatus BTStealBot::Fail(bool clearTarget) {
  if (clearTarget) blackboard->targetHouseToRob.Reset();
  ResetState();
  return NodeStatus::Failure;
}

// A taken bot not handed over goes back to its seat; the robbed slot earns again.
void BTStealBot::RestoreVictim() {
  SlotController* robbed = blackboard->slotTargetRob.get();
  if (robbed == nullptr || !hasAcquiredBot) return;
  robbed->SetSlotRestore();
}

void BTStealBot::ResetState() {
  // Has to come first: it reads hasAcquiredBot and slotTargetRob, which are cleared below.
  RestoreVictim();
  state = StealState::MovingToHouse;
  blackboard->isStealing = false;
  myHouse.Reset();
  hasAcquiredBot = false;
  blackboard->slotTargetRob.Reset();
}

// When Execute ended through Fail, the node is already reset, and the second ResetState finds
// hasAcquiredBot false and restores nothing. ForceFailure comes without that first reset, so a bot
// being carried is given back from here.
void BTStealBot::OnTerminate(NodeStatus status) {
  isInitialized = false;
  if (status == NodeStatus::Running) return;
  if (Ombrel::NPC::NPCController* body = Body())
    if (Ombrel::NPC::NpcAnimation* animation = body->npcAnimation.get()) animation->ResetAnimationStealing();
  // An interruption from outside ends the steal too: resuming its old step would walk home empty or shift a bot
  // that was put back.
  if (status == NodeStatus::Failure) ResetState();
}

}  // namespace KT52::NPC::BehaviorTree
