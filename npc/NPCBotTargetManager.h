#pragma once
// The table of street bots a rival has claimed, so that no two rivals go for the same bot. A claim names its claimer
// (the rival's blackboard) and holds only while the bot is still the street bot it claimed: alive, carrying the
// claimed id and, while a spawner runs, listed by the spawner under that id. A bot that walks out by the far gate
// or is sent to a slot drops off the spawner's list, so a pooled body reused under a new id is never taken for the
// old claim. Only the claimer releases its claim; the bot itself releases any claim on it as it settles or leaves
// (through IBotClaims, which the table answers once Install has run). Main thread only.
#include <string>
#include <unordered_map>

#include "platform/engine/Handle.h"
#include "world/IBotClaims.h"

namespace Ombrel::Bot {
class BotController;
}

namespace Ombrel::NPC {

class NPCBotTargetManager {
 public:
  using Claimer = const void*;

  static bool IsBotTargeted(const Bot::BotController* bot);
  static bool IsClaimedBy(const Bot::BotController* bot, Claimer claimer);
  static bool TryClaimBot(Bot::BotController* bot, Claimer claimer);
  // Releases the claim on the bot when `claimer` holds it; a claim of another rival stays.
  static void ReleaseBot(const Bot::BotController* bot, Claimer claimer);
  // The bot leaves the street (settled or out by the far gate): any claim on it goes.
  static void ReleaseAnyClaim(const Bot::BotController* bot);
  static size_t ClaimCount() { return targetedBots().size(); }

  // Answers IBotClaims for the city; Uninstall clears it again when the manager goes.
  static void Install();
  static void Uninstall();

 private:
  struct Claim {
    Platform::Handle<Bot::BotController> bot;
    Claimer claimer = nullptr;
  };
  static std::unordered_map<std::string, Claim>& targetedBots();
  static bool Holds(const std::string& id, const Claim& claim);
  static void DropStale();
};

}  // namespace Ombrel::NPC
