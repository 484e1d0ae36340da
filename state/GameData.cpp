/*
 * Starts the game session and answers lookups over the bot and item definitions. Start sorts and
 * indexes the lists given with the scene, and the static lookups reach them through the current
 * instance. Items are found through the dictItem index, so their ids resolve once IndexDefinitions
 * has run, while bots are searched for in the list itself. Rival names are split from a text,
 * drawn as a batch, then handed out one by one.
 */
#include "state/GameData.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/engine/Random.h"
#include "state/GameUtils.h"
#include "state/IBackgroundMusic.h"
#include "state/PlayerData.h"

namespace Ombrel {

using Data::BotDataSO;
using Data::ColorType;
using Data::ItemDataSO;

Platform::Handle<GameData> GameData::instance;

namespace {

// The top-up runs only at or below this balance. A player holding 999999998 coins gets the full
// amount; one holding 999999999 gets nothing.
constexpr int64_t kCreativeTopUpLimit = 999999998;
constexpr int64_t kCreativeTopUp = 9999999999;
constexpr int kRivalNameCount = 8;

// The casts to unsigned char matter because std::isspace is undefined for negative values, which a
// plain char can hold in UTF-8 text. Text made only of spaces moves begin up to end and yields an
// empty string.
std::string Trim(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// The word must not be empty: find would keep matching at the same place and erase nothing, so the
// loop would not end. The search resumes where the erased word stood.
std::string RemoveAll(std::string text, const std::string& word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
  return text;
}

// Rival names come from a text file.
std::vector<std::string> EscapedNames(const std::vector<std::string>& names) {
  std::vector<std::string> shown;
  for (const std::string& name : names) shown.push_back(Platform::LogText::Escape(name));
  return shown;
}

}  // namespace

void GameData::Awake() { instance = this; }

GameData* GameData::Get() { return instance.get(); }

void GameData::Start() {
  std::shared_ptr<PlayerData> player = PlayerData::LoadLast();
  player->SetRuntimePlayerCoin(coinRuntime);
  // The top-up comes before the log line below, so the logged balance is read after it.
  if (creative_mode && player->user_coin <= kCreativeTopUpLimit) player->OnAddCoin(kCreativeTopUp, false);
  IndexDefinitions();
  DrawRivalNames();
  IBackgroundMusic::Current().PlayBGMusic();
  Platform::Log::Info("GameData: game '" + Platform::LogText::Escape(PlayerData::file_loaded) + "' started with " +
                      std::to_string(player->user_coin) +
                      " coins; rivals: " + Utils::GameUtils::LogString(EscapedNames(npcNamesRandom)));
}

// Can be run again: the sort works on a copy that replaces the list, and the index is emptied
// first, so known items aren't reported as duplicates.
void GameData::IndexDefinitions() {
  BotList ordered = botDataSOs;
  // Null entries must go before the sort, because the comparison dereferences both pointers.
  std::erase(ordered, nullptr);
  // The stable sort keeps bots of equal rarity and colour in their given order. That order decides
  // which bot GetBotDataById finds first if two share an id, and which one GetRandomBot returns
  // under test_merge.
  std::stable_sort(ordered.begin(), ordered.end(), [](const BotDataSO* a, const BotDataSO* b) {
    if (a->rarityType != b->rarityType) return a->rarityType < b->rarityType;
    return a->colorType < b->colorType;
  });
  botDataSOs = std::move(ordered);

  dictItem.clear();
  for (const ItemDataSO* item : itemDataSOs) {
    if (item == nullptr) continue;
    // emplace leaves an existing entry alone and reports false, which is how a repeated id is
    // noticed.
    if (!dictItem.emplace(item->GetId(), item).second)
      Platform::Log::Error("GameData: two item definitions share the id '" + Platform::LogText::Escape(item->GetId()) +
                           "'; the first one is kept");
  }
}

std::vector<std::string> GameData::SplitRivalNames(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  // The bound includes text.size(), so a last name without a comma after it is still read. At the
  // end comma becomes text.size(), start moves one past it and the loop stops. For example, " Ann,
  // ,Bob" gives "Ann" and "Bob".
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string name = Trim(text.substr(start, comma - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = comma + 1;
  }
  return names;
}

void GameData::DrawRivalNames() {
  // Cleared before the check, so without a names text the list ends up empty rather than keeping
  // an earlier draw.
  npcNamesRandom.clear();
  if (!nameNPCData) return;
  npcNamesRandom = Utils::GameUtils::GetRandomUniqueElements(SplitRivalNames(*nameNPCData), kRivalNameCount);
}

const BotDataSO* GameData::GetBotDataById(const std::string& id) {
  GameData* data = Get();
  if (data == nullptr) return nullptr;
  for (const BotDataSO* bot : data->botDataSOs)
    if (bot != nullptr && bot->GetId() == id) return bot;
  return nullptr;
}

const ItemDataSO* GameData::GetItemDataById(const std::string& id) {
  GameData* data = Get();
  // An empty id answers none without consulting the index.
  if (data == nullptr || id.empty()) return nullptr;
  auto it = data->dictItem.find(id);
  return it == data->dictItem.end() ? nullptr : it->second;
}

Data::SpriteRef GameData::GetIconBonus(Data::TypeBonus type) const {
  Data::SpriteRef icon;
  // The loop doesn't stop at a match, so the last row for a type wins.
  for (const Data::IconBonus& row : iconBonuses)
    if (row.type == type) icon = row.icon;
  return icon;
}

const ItemDataSO* GameData::GetCharacterModelById(const std::string& id) {
  GameData* data = Get();
  if (data == nullptr || data->lstModelCharacter.empty()) return nullptr;
  for (const ItemDataSO* model : data->lstModelCharacter)
    if (model != nullptr && model->GetId() == id) return model;
  // An unknown id falls back to the first entry of the list as it stands, so callers get a default
  // model rather than none. That entry isn't checked for null.
  return data->lstModelCharacter.front();
}

// Normal takes the default branch. An id "normalCat" becomes "goldenCat", and a Golden "goldenCat"
// becomes "diamondCat". The match is case-sensitive, and each occurrence of the grade word is
// removed, wherever it stands in the id.
std::optional<std::string> GameData::EvolvedId(const BotDataSO& bot) {
  const char* current = "normal";
  const char* next = "golden";
  switch (bot.colorType) {
    case ColorType::Golden:
      current = "golden";
      next = "diamond";
      break;
    case ColorType::Diamond:
      current = "diamond";
      next = "rainbow";
      break;
    case ColorType::Rainbow: return std::nullopt;
    default: break;
  }
  return next + RemoveAll(bot.GetId(), current);
}

const BotDataSO* GameData::GetEvolutionDataById(const BotDataSO* mergeData) {
  if (mergeData == nullptr) return nullptr;
  std::optional<std::string> evolved = EvolvedId(*mergeData);
  // None also when no definition carries the evolved id.
  return evolved ? GetBotDataById(*evolved) : nullptr;
}

const ItemDataSO* GameData::GetRandomItemByType(Data::ItemType itemType, bool isFirst) {
  GameData* data = Get();
  if (data == nullptr) return nullptr;
  // In creative mode the first vehicle is fixed: it skips the draw and the showInPopup filter.
  if (isFirst && data->creative_mode && itemType == Data::ItemType::Vehicle) return data->dragonVehicleSO;
  ItemList candidates;
  for (const ItemDataSO* item : data->itemDataSOs)
    if (item != nullptr && item->itemType == itemType && item->showInPopup) candidates.push_back(item);
  if (candidates.empty()) return nullptr;
  // The upper bound of the integer Range is exclusive, so size() is a valid argument. The empty
  // list has to be ruled out before this.
  return candidates[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

const BotDataSO* GameData::GetRandomSpecialBot(int start) const {
  if (start > static_cast<int>(specialBot.size())) return nullptr;
  // With five bots and start 3 the index is 3 to 6: 3 and 4 give a bot, 5 and 6 give none.
  int index = Platform::Random::Range(start, start + 4);
  if (index < 0 || index >= static_cast<int>(specialBot.size())) return nullptr;
  return specialBot[static_cast<size_t>(index)];
}

// The name is removed as it is handed out, so the list shrinks with each call. Once it is used up
// the answer is none until DrawRivalNames runs again.
std::optional<std::string> GameData::GetRandomNameNPC() {
  if (npcNamesRandom.empty()) return std::nullopt;
  std::string name = npcNamesRandom.front();
  npcNamesRandom.erase(npcNamesRandom.begin());
  return name;
}

}  // namespace Ombrel
