#pragma once
// The registry of every shipped definition, the switches read across the game, the rival names and the street-bot
// draw. A scene singleton: the newest one created is current (Get) and it must outlive the loading scene. At its
// first frame it starts the game, in this order: load the last save or make a new game, bind the coin observable
// to the player's coins, top up coins in creative mode, index the definitions, draw the rival names, start the
// background music (through IBackgroundMusic). Every lookup answers none before a registry exists.
//
// Definitions are owned by the content library and live for the run; the registry holds const pointers to them.
// The draw's tables and forced-rarity timers are static; the timers run on scaled game time. Main thread only.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "state/AssetRef.h"
#include "state/BotDataSO.h"
#include "state/IconBonus.h"
#include "state/ItemDataSO.h"
#include "state/RuntimeLongVariableSO.h"

namespace Ombrel {

class GameData : public Platform::Behaviour {
 public:
  using BotList = std::vector<const Data::BotDataSO*>;
  using ItemList = std::vector<const Data::ItemDataSO*>;
  using SeenSet = std::unordered_set<const Data::BotDataSO*>;
  using RecentQueue = std::deque<const Data::BotDataSO*>;

  struct MoneyBracket {
    int64_t low;
    int64_t high;
    float factors[6];  // Common .. Secret
  };

  // ---- settings given with the scene ----
  std::shared_ptr<Data::RuntimeLongVariableSO> coinRuntime;
  bool creative_mode = false;
  bool hide_canvas_info_bot = false;
  bool force_wifi_connect = false;
  bool use_native_popup = false;
  bool test_merge = false;
  BotList botDataSOs;  // re-ordered by rarity, then colour grade, at start
  ItemList itemDataSOs;
  std::unordered_map<std::string, const Data::ItemDataSO*> dictItem;  // built at start
  std::vector<Data::IconBonus> iconBonuses;
  std::optional<std::string> nameNPCData;   // the rival names text, comma separated; none: no names
  std::vector<std::string> npcNamesRandom;  // drawn at start: the names still to hand out
  ItemList lstModelCharacter;
  BotList specialBot;
  const Data::ItemDataSO* dragonVehicleSO = nullptr;
  Data::MaterialRef matColorRainbowUI;

  void Awake() override;
  void Start() override;

  static GameData* Get();
  static const Data::BotDataSO* GetBotDataById(const std::string& id);
  static const Data::ItemDataSO* GetItemDataById(const std::string& id);
  Data::SpriteRef GetIconBonus(Data::TypeBonus type) const;  // empty when none
  static const Data::ItemDataSO* GetCharacterModelById(const std::string& id);
  static const Data::BotDataSO* GetEvolutionDataById(const Data::BotDataSO* mergeData);
  static const Data::ItemDataSO* GetRandomItemByType(Data::ItemType itemType, bool isFirst);
  // An index drawn from start to start + 3; none when that index is outside the list.
  const Data::BotDataSO* GetRandomSpecialBot(int start) const;
  std::optional<std::string> GetRandomNameNPC();

  // Start steps 4 and 5.
  void IndexDefinitions();
  void DrawRivalNames();
  // The names of a rival-names text: split at commas, trimmed, empty ones dropped.
  static std::vector<std::string> SplitRivalNames(const std::string& text);
  // The id of the evolved form: the next grade word, then the id without its current grade word. None for Rainbow.
  static std::optional<std::string> EvolvedId(const Data::BotDataSO& bot);

  // ---- street-bot draw ----
  static const std::map<Data::RarityType, int32_t> baseWeights;
  static const std::map<Data::ColorType, float> colorMultipliers;
  static const MoneyBracket moneyBrackets[6];
  static const std::map<Data::RarityType, float> timeMultipliers;
  static constexpr size_t kRecentQueueSize = 21;
  // Due times in game seconds, in arming order (Legendary, Mythic, Secret); empty until armed.
  static std::vector<std::pair<Data::RarityType, float>> nextForcedSpawn;

  static void InitTimeForceSpawn();
  static float GetRemainingTime(Data::RarityType rarity);
  static const Data::BotDataSO* GetRandomBot(int64_t playerMoney, SeenSet& seenSet, RecentQueue& recentSet);
  static bool TryGetForcedRarity(Data::RarityType& rarity);
  static float GetMoneyMultiplier(Data::RarityType rarity, int64_t money);
  static float GetNoveltyMultiplier(const Data::BotDataSO* bot, const SeenSet& seenSet, const RecentQueue& recentSet);
  static float GetIncomeMultiplier(int64_t income);

 private:
  static Platform::Handle<GameData> instance;
};

}  // namespace Ombrel
