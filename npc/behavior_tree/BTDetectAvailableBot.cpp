/*
 * Keeps or renews the blackboard's targetBot, with NPCBotTargetManager holding the claims. A held
 * claim is judged first; without one, a throttled scan filters the active bots, sorts them by
 * price and tries to claim the top one.
 */
#include "npc/behavior_tree/BTDetectAvailableBot.h"

#include <algorithm>

#include "npc/NPCBotTargetManager.h"
#include "world/BotController.h"
#include "world/BotsManager.h"

namespace KT52::NPC::BehaviorTree {

using Ombrel::Bot::BotController;
using Ombrel::NPC::NPCBotTargetManager;

NodeStatus BTDetectAvailableBot::Execute() {
  NPCBlackboard& b = *blackboard;
  if (b.isStealing) return NodeStatus::Failure;
  if (BotController* kept = b.targetBot.get(); kept != nullptr && NPCBotTargetManager::IsBotTargeted(kept)) {
    if (kept->dataSO == nullptr || b.currentMoney >= kept->dataSO->cost) return NodeStatus::Success;
    // Giving up a bot that has become too dear ends this tick with Failure; the search for a
    // cheaper one waits for a later tick.
    NPCBotTargetManager::ReleaseBot(kept, &b);
    b.targetBot.Reset();
    return NodeStatus::Failure;
  }
  b.targetBot.Reset();
  const Ombrel::Controller::BotsManager* spawner = Ombrel::Controller::BotsManager::Get();
  if (spawner == nullptr) return NodeStatus::Failure;
  if (Now() - lastCheckTime < checkInterval) return NodeStatus::Failure;
  // Stamped before the scan, so a scan that finds nothing also waits out the interval.
  lastCheckTime = Now();

  std::vector<BotController*> candidates;
  for (BotController* bot : spawner->GetActiveBots()) {
    if (bot == nullptr || bot->dataSO == nullptr || NPCBotTargetManager::IsBotTargeted(bot)) continue;
    if (bot->dataSO->cost <= b.currentMoney) candidates.push_back(bot);
  }
  if (candidates.empty()) return NodeStatus::Failure;
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const BotController* x, const BotController* y) { return x->dataSO->cost > y->dataSO->cost; });
  // With 100 in hand and costs of 120, 80 and 100, the bot at 100 is in front; if its claim is
  // refused, the one at 80 is not tried in this tick.
  if (!NPCBotTargetManager::TryClaimBot(candidates.front(), &b)) return NodeStatus::Failure;
  b.targetBot = candidates.front();
  return NodeStatus::Success;
}

}  // namespace KT52::NPC::BehaviorTree
