/*
 * Keeps one process-wide table of claims, keyed by bot id, that rivals consult before going for a
 * bot. Queries count an entry only while Holds confirms it, so a stale entry blocks nobody and is
 * swept out at the next successful claim. Releases skip that test and match the stored bot itself,
 * and the service object lets code that knows only IBotClaims reach them.
 */
#include "npc/NPCBotTargetManager.h"

#include "world/BotController.h"
#include "world/BotsManager.h"

namespace Ombrel::NPC {

namespace {

class BotClaimsService : public IBotClaims {
 public:
  void ReleaseBot(Bot::BotController& bot) override { NPCBotTargetManager::ReleaseAnyClaim(&bot); }
};

// One static object, so its address stays the same and Uninstall can recognise it.
BotClaimsService& Service() {
  static BotClaimsService service;
  return service;
}

}  // namespace

std::unordered_map<std::string, NPCBotTargetManager::Claim>& NPCBotTargetManager::targetedBots() {
  static std::unordered_map<std::string, Claim> table;
  return table;
}

bool NPCBotTargetManager::Holds(const std::string& id, const Claim& claim) {
  const Bot::BotController* bot = claim.bot.get();
  // A pooled body that now carries another id fails here, even though the handle still resolves.
  if (bot == nullptr || bot->id != id) return false;
  const Controller::BotsManager* spawner = Controller::BotsManager::Get();
  return spawner == nullptr || spawner->GetBotById(id) == bot;
}

// Claims that no longer hold (their bot gone or reused) would otherwise block nothing but fill the table.
void NPCBotTargetManager::DropStale() {
  std::erase_if(targetedBots(), [](const auto& entry) { return !Holds(entry.first, entry.second); });
}

bool NPCBotTargetManager::IsBotTargeted(const Bot::BotController* bot) {
  if (bot == nullptr || bot->id.empty()) return false;
  auto it = targetedBots().find(bot->id);
  return it != targetedBots().end() && it->second.bot == bot && Holds(it->first, it->second);
}

bool NPCBotTargetManager::IsClaimedBy(const Bot::BotController* bot, Claimer claimer) {
  if (!IsBotTargeted(bot)) return false;
  // IsBotTargeted has just found this id, so at() cannot throw.
  return targetedBots().at(bot->id).claimer == claimer;
}

bool NPCBotTargetManager::TryClaimBot(Bot::BotController* bot, Claimer claimer) {
  // A rival that already holds the bot also gets false when it claims again.
  if (bot == nullptr || bot->id.empty() || IsBotTargeted(bot)) return false;
  DropStale();
  targetedBots()[bot->id] = Claim{bot, claimer};
  return true;
}

void NPCBotTargetManager::ReleaseBot(const Bot::BotController* bot, Claimer claimer) {
  if (bot == nullptr || bot->id.empty()) return;
  auto it = targetedBots().find(bot->id);
  if (it == targetedBots().end() || it->second.claimer != claimer || !(it->second.bot == bot)) return;
  targetedBots().erase(it);
}

void NPCBotTargetManager::ReleaseAnyClaim(const Bot::BotController* bot) {
  if (bot == nullptr || bot->id.empty()) return;
  auto it = targetedBots().find(bot->id);
  if (it != targetedBots().end() && it->second.bot == bot) targetedBots().erase(it);
}

void NPCBotTargetManager::Install() { IBotClaims::Set(&Service()); }

void NPCBotTargetManager::Uninstall() {
  // Clears the service only if it is still this one; another installed since stays.
  if (&IBotClaims::Current() == &Service()) IBotClaims::Set(nullptr);
}

}  // namespace Ombrel::NPC
