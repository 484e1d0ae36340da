/*
 * Wires one rival's behaviour tree from nodes that are all given the same blackboard. The branches
 * are built first as lists of steps and then ordered in the root's child list, where stealFirst
 * decides whether stealing or collecting comes earlier.
 */
#include "npc/behavior_tree/BTTreeBuilder.h"

#include "npc/behavior_tree/BTCheckCanStartNewAction.h"
#include "npc/behavior_tree/BTChaseIntruder.h"
#include "npc/behavior_tree/BTCollectBot.h"
#include "npc/behavior_tree/BTDeleteCheapestBot.h"
#include "npc/behavior_tree/BTDetectAvailableBot.h"
#include "npc/behavior_tree/BTDetectHomeIntruder.h"
#include "npc/behavior_tree/BTFindHouseToStealBot.h"
#include "npc/behavior_tree/BTGoHomeToRenewLock.h"
#include "npc/behavior_tree/BTHasEmptySlot.h"
#include "npc/behavior_tree/BTIdle.h"
#include "npc/behavior_tree/BTPlaceTrap.h"
#include "npc/behavior_tree/BTReturnHome.h"
#include "npc/behavior_tree/BTSelector.h"
#include "npc/behavior_tree/BTSequence.h"
#include "npc/behavior_tree/BTStealBot.h"
#include "npc/behavior_tree/CheckLockHouseProbability.h"
#include "npc/behavior_tree/CheckPlaceTrapProbability.h"

namespace KT52::NPC::BehaviorTree {

std::shared_ptr<BTNode> BTTreeBuilder::Build(const std::shared_ptr<NPCBlackboard>& b, bool stealFirst) {
  using Nodes = BTComposite::Children;
  // Captures b by reference, so it must not be kept past this call. The list arrives by value and
  // is moved on to the constructor.
  const auto sequence = [&](Nodes nodes) { return std::make_shared<BTSequence>(b, std::move(nodes)); };
  auto renewLock = sequence({std::make_shared<CheckLockHouseProbability>(b), std::make_shared<BTGoHomeToRenewLock>(b),
                             std::make_shared<BTReturnHome>(b)});
  auto intruder = sequence({std::make_shared<BTDetectHomeIntruder>(b),
                            std::make_shared<BTChaseIntruder>(b, kChaseDuration, kChaseCooldown),
                            std::make_shared<BTReturnHome>(b)});
  auto collect = sequence({std::make_shared<BTHasEmptySlot>(b), std::make_shared<BTCheckCanStartNewAction>(b),
                           std::make_shared<BTDetectAvailableBot>(b, kBotScanInterval),
                           std::make_shared<BTCollectBot>(b)});
  // Has its own instances of the two checks that collect also starts with, so those leaves share
  // nothing but the blackboard.
  auto steal = sequence({std::make_shared<BTHasEmptySlot>(b), std::make_shared<BTCheckCanStartNewAction>(b),
                         std::make_shared<BTFindHouseToStealBot>(b), std::make_shared<BTStealBot>(b)});
  auto sell = sequence({std::make_shared<BTCheckCanStartNewAction>(b), std::make_shared<BTDeleteCheapestBot>(b)});
  // Built like the others, but no branch of the root leads to it.
  auto placeTrap = sequence({std::make_shared<CheckPlaceTrapProbability>(b), std::make_shared<BTCheckCanStartNewAction>(b),
                             std::make_shared<BTPlaceTrap>(b), std::make_shared<BTReturnHome>(b)});
  (void)placeTrap;
  // Both names point at branches that already exist; no nodes are copied. With stealFirst the
  // root's order is lock, steal, collect, intruder, steal, sell, intruder, idle; without it the
  // second and third swap.
  auto first = stealFirst ? steal : collect;
  auto second = stealFirst ? collect : steal;
  // A branch listed twice is one object in two places, so any state its nodes keep is common to
  // both.
  return std::make_shared<BTSelector>(
      b, Nodes{renewLock, first, second, intruder, steal, sell, intruder, std::make_shared<BTIdle>(b)});
}

}  // namespace KT52::NPC::BehaviorTree
