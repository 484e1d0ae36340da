#pragma once
// The street-bot spawner, a scene singleton (Get). From its first frame it sends one street bot from each gate pair
// every timeSpawnBot seconds of game time, the first from pair 1 at once and pair 2 half a period later; each clock
// restarts from 0 when it fires, so one long frame sends one bot per pair. Bodies come from the object pool and go
// back to it at the far gate. It keeps the street bots still walking by id (ids are drawn again until unique among
// them), from which the rivals pick their claims, and the seen and recent definitions the weighted draw uses.
// The counters at the end are for run summaries. Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "state/GameData.h"

namespace Ombrel::Bot {
class BotController;
}

namespace Ombrel::Controller {

class BotsManager : public Platform::Behaviour {
 public:
  float timeSpawnBot = 8.0f;
  float timeCountGate1 = 0.0f;
  float timeCountGate2 = 0.0f;
  Platform::Handle<Platform::GameObject> gateStart1;
  Platform::Handle<Platform::GameObject> gateStart2;
  Platform::Handle<Platform::GameObject> gateEnd1;
  Platform::Handle<Platform::GameObject> gateEnd2;
  Platform::Handle<Platform::GameObject> centerPoint;
  GameData::SeenSet seenBots;
  GameData::RecentQueue recentBots;

  // Street bots sent, and bodies handed back to the pool at a far gate, since this spawner started.
  int64_t spawnedCount = 0;
  int64_t returnedCount = 0;

  static BotsManager* Get();

  void Init();
  void OnSpawnBot(int gate);
  void RegisterBot(Bot::BotController* bot);
  void UnregisterBot(const std::string& botId);
  // Called by a street bot handing its body back at the far gate.
  void OnBotReturned() { ++returnedCount; }
  Bot::BotController* GetBotById(const std::string& id) const;
  std::vector<Bot::BotController*> GetActiveBots() const;
  size_t activeBotCount() const { return order_.size(); }
  void CreativeMode() {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::string NewBotId() const;

  static Platform::Handle<BotsManager> api;
  std::unordered_map<std::string, Platform::Handle<Bot::BotController>> activeBots_;
  std::vector<std::string> order_;  // registration order of activeBots_
};

}  // namespace Ombrel::Controller
