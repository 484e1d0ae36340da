/*
 * Two clocks in Update drive OnSpawnBot, which draws a definition, takes a pooled body, places it
 * at a start gate and sends it towards the matching end gate. Each new bot gets an id and is
 * registered under it; activeBots_ resolves the id while order_ keeps the sequence, so the two
 * must change together. Init has to run before the first Update, because it seeds the seen set and
 * offsets the second clock.
 */
#include "world/BotsManager.h"

#include <algorithm>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "state/GamePool.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"
#include "world/WorldTuning.h"
#include "world/BotController.h"

namespace Ombrel::Controller {

Platform::Handle<BotsManager> BotsManager::api;

BotsManager* BotsManager::Get() { return api.get(); }

void BotsManager::Awake() { api = this; }

void BotsManager::OnDestroy() {
  // Only the current holder clears the handle, so a spawner destroyed late cannot wipe out a newer
  // one that has already taken over in Awake.
  if (api.get() == this) api.Reset();
}

void BotsManager::Start() { Init(); }

void BotsManager::Init() {
  GameData::InitTimeForceSpawn();
  if (const PlayerData* player = PlayerData::Get(); player != nullptr && player->lstCategoryUnlock) {
    for (const std::string& botId : *player->lstCategoryUnlock)
      if (const Data::BotDataSO* bot = GameData::GetBotDataById(botId)) seenBots.insert(bot);
  }
  OnSpawnBot(1);
  // Preloading the clock shortens only this pair's first wait: with a period of 8 s and a factor
  // of 0.5 it starts at 4 and fires after 4 s.
  timeCountGate2 = timeSpawnBot * Tuning::kSecondGateDelay;
}

void BotsManager::Update() {
  const float dt = Platform::Time::deltaTime();
  timeCountGate1 += dt;
  if (timeCountGate1 >= timeSpawnBot) {
    timeCountGate1 = 0.0f;
    OnSpawnBot(1);
  }
  timeCountGate2 += dt;
  if (timeCountGate2 >= timeSpawnBot) {
    timeCountGate2 = 0.0f;
    OnSpawnBot(0);
  }
}

void BotsManager::OnSpawnBot(int gate) {
  Platform::GameObject* start = gate > 0 ? gateStart1.get() : gateStart2.get();
  Platform::GameObject* end = gate > 0 ? gateEnd1.get() : gateEnd2.get();
  // The caller has already reset its clock, so a spawn given up here or below is tried again only
  // after a full period.
  if (start == nullptr || end == nullptr) return;
  const PlayerData* player = PlayerData::Get();
  const Data::BotDataSO* definition =
      GameData::GetRandomBot(player != nullptr ? player->user_coin : 0, seenBots, recentBots);
  if (definition == nullptr) return;
  Platform::GameObject* body = GamePool::Get(definition->bodyTemplate, start->transform()->position(),
                                             Platform::Quaternion::identity(), transform());
  if (body == nullptr) return;
  if (Bot::BotController* bot = body->GetComponent<Bot::BotController>()) {
    // The id must be set before RegisterBot, which ignores a bot whose id is empty.
    bot->id = NewBotId();
    bot->InitMoveEnd(definition, end, centerPoint ? centerPoint->transform() : nullptr);
    RegisterBot(bot);
    ++spawnedCount;
  }
  seenBots.insert(definition);
}

// A colliding id would be refused here and later remove the other bot's entry, so it is drawn again.
std::string BotsManager::NewBotId() const {
  std::string id = Utils::GameUtils::GenerateUniqueID(7, 11);
  while (activeBots_.contains(id)) id = Utils::GameUtils::GenerateUniqueID(7, 11);
  return id;
}

void BotsManager::RegisterBot(Bot::BotController* bot) {
  // Refusing a duplicate before touching either container keeps one order_ entry per map entry,
  // which activeBotCount relies on.
  if (bot == nullptr || bot->id.empty() || activeBots_.contains(bot->id)) return;
  activeBots_.emplace(bot->id, bot);
  order_.push_back(bot->id);
}

void BotsManager::UnregisterBot(const std::string& botId) {
  if (botId.empty() || activeBots_.erase(botId) == 0) return;
  std::erase(order_, botId);
}

Bot::BotController* BotsManager::GetBotById(const std::string& id) const {
  auto it = activeBots_.find(id);
  return it == activeBots_.end() ? nullptr : it->second.get();
}

std::vector<Bot::BotController*> BotsManager::GetActiveBots() const {
  std::vector<Bot::BotController*> bots;
  bots.reserve(order_.size());
  for (const std::string& botId : order_) {
    Bot::BotController* bot = GetBotById(botId);
    // Bots that are gone or not Free are skipped but stay registered, so the result can be shorter
    // than activeBotCount.
    if (bot != nullptr && bot->State() == Bot::BotController::BotState::Free) bots.push_back(bot);
  }
  return bots;
}

}  // namespace Ombrel::Controller
