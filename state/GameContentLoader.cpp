/*
 * Turns the JSON files of one folder into a GameContent. Load creates a short-lived loader and
 * runs the readers in a fixed order; each opens its document, builds definitions entry by entry
 * and moves the usable ones into content_. Problems don't stop the run: they gather in the
 * documents and in ownIssues_ until Finish copies them into the result and logs them. The
 * ReadGameData and Check methods that Load and the readers call work on the lists filled so far.
 */
#include "state/GameContentLoader.h"

#include <algorithm>
#include <set>

#include "platform/content/TextAsset.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/ui/RichTextParser.h"
#include "state/EnumNames.h"
#include "state/GameData.h"

namespace Ombrel {

using Data::EnumNames;
using Platform::DataNode;

GameContentLoader::GameContentLoader(std::string directory)
    : directory_(std::move(directory)), content_(std::make_unique<GameContent>()) {}

std::unique_ptr<GameContent> GameContentLoader::Load(const std::string& directory) {
  GameContentLoader loader(directory);
  // The order matters. Sprites, sounds and materials come first because the later readers check
  // names against them; bots and items come before the game data, which looks up their ids; Finish
  // comes last because it collects what all the others reported.
  loader.ReadSprites();
  loader.ReadSounds();
  loader.ReadMaterials();
  loader.ReadBots();
  loader.ReadItems();
  loader.ReadFashion();
  loader.ReadGameData();
  loader.CheckBotFamilies();
  loader.Finish();
  // A member is not moved implicitly on return, so the std::move is required. The documents and
  // botNodes_ end with the loader, while the result owns its definitions and its copies of the
  // issues.
  return std::move(loader.content_);
}

// Opens one file, keeps its document in documents_ so Finish can collect its issues, and returns
// the root. With a list key it also requires that list and stores its length in entries, which
// must then not be null.
DataNode GameContentLoader::Open(const std::string& fileName, const std::string& listKey, size_t* entries) {
  std::string path =
      directory_.empty() || directory_.back() == '/' ? directory_ + fileName : directory_ + "/" + fileName;
  documents_.push_back(Platform::DataDocument::LoadFile(path));
  const Platform::DataDocument& doc = documents_.back();
  DataNode root = doc.root();
  if (!doc.loaded()) return root;
  if (!root.isObject()) {
    root.Report("expected an object at the top of the file");
    // Returned in place of the root, so that callers don't go on to read fields from something
    // that is not an object.
    return DataNode();
  }
  if (!listKey.empty()) {
    DataNode list = root[listKey];
    // A list that is not an array counts as 0 entries, and the file is still logged and recorded
    // as loaded.
    list.Require();
    *entries = list.isArray() ? list.Elements().size() : 0;
  }
  content_->loadedFiles.push_back(path);
  Platform::Log::Info("Content: loaded " + path +
                      (listKey.empty() ? "" : " (" + std::to_string(*entries) + " " + listKey + ")"));
  return root;
}

// Fills both names before asking GetId, because an entry may be known by its asset name alone;
// that is why neither field is required by itself. On false the callers still read the remaining
// fields, so the entry's other problems show up in the same load.
bool GameContentLoader::ReadItemID(const DataNode& entry, Data::ItemID& out) const {
  out.id = entry["id"].String();
  out.assetName = entry["asset"].String();
  if (out.GetId().empty()) {
    entry["id"].Report("missing id (give \"id\", or \"asset\" for a definition known by its asset name)");
    return false;
  }
  return true;
}

void GameContentLoader::ReadSprites() {
  size_t count = 0;
  DataNode root = Open("sprites.json", "sprites", &count);
  for (const DataNode& entry : root["sprites"].Elements()) {
    SpriteDescription sprite{entry["name"].Require().String(), entry["color"].String("#ffffff"),
                             entry["label"].String()};
    // An entry without a name could not be referred to by any definition, so it is not stored.
    if (!sprite.name.empty()) content_->sprites.push_back(std::move(sprite));
  }
}

void GameContentLoader::ReadSounds() {
  size_t count = 0;
  DataNode root = Open("sounds.json", "sounds", &count);
  for (const DataNode& entry : root["sounds"].Elements()) {
    SoundDescription sound{entry["name"].Require().String(), entry["kind"].String("sfx"),
                           entry["frequency"].Float(440.0f), entry["seconds"].Float(0.2f)};
    // Only reported: the sound stays in the list, so definitions that name it still find it
    // described.
    if (sound.kind != "sfx" && sound.kind != "music") entry["kind"].Report("expected \"sfx\" or \"music\"");
    if (!sound.name.empty()) content_->sounds.push_back(std::move(sound));
  }
}

void GameContentLoader::ReadMaterials() {
  size_t count = 0;
  DataNode root = Open("materials.json", "materials", &count);
  for (const DataNode& entry : root["materials"].Elements()) {
    MaterialDescription material{entry["name"].Require().String(), entry["shader"].String("Standard"),
                                 entry["color"].String("#ffffff"), entry["cover"].Float(0.0f)};
    // Only the success of the parse counts here; the description keeps the colour as text and the
    // parsed value is dropped.
    Platform::Color parsed;
    if (!Platform::RichTextParser::ParseHexColor(material.color, parsed)) {
      entry["color"].Report("expected a colour \"#rrggbb\"; white is used");
      material.color = "#ffffff";
    }
    // The report comes before the clamp so that it refers to the value in the file: a cover of 1.4
    // is reported and then stored as 1.
    if (material.cover < 0.0f || material.cover > 1.0f) {
      entry["cover"].Report("expected a share from 0 to 1");
      material.cover = std::clamp(material.cover, 0.0f, 1.0f);
    }
    if (!material.name.empty()) content_->materials.push_back(std::move(material));
  }
}

void GameContentLoader::ReadBots() {
  size_t count = 0;
  DataNode root = Open("bots.json", "bots", &count);
  std::set<std::string> ids;
  for (const DataNode& entry : root["bots"].Elements()) {
    auto bot = std::make_unique<Data::BotDataSO>();
    bool ok = ReadItemID(entry, *bot);
    bot->bot_name = entry["bot_name"].String();
    bot->bodyTemplate = {entry["bodyTemplate"].Require().String()};
    // The numbers stay plain ints until both are known to be valid. -1 stands for an unknown name,
    // since 0 already means Common or Normal.
    int rarity = entry["rarityType"].Require().Enum(EnumNames::Rarity(), -1);
    int color = entry["colorType"].Require().Enum(EnumNames::Color(), -1);
    bot->cost = entry["cost"].Require().Int64();
    bot->income = entry["income"].Require().Int64();
    bot->spriteIcon = {entry["spriteIcon"].String()};
    bot->spriteIconLock = {entry["spriteIconLock"].String()};
    bot->audioClip = {entry["audioClip"].String()};
    bot->matColorType = {entry["matColorType"].String()};
    // Negative amounts are reported but kept as read; they don't remove the bot.
    if (bot->cost < 0) entry["cost"].Report("a cost below 0 pays the player for claiming");
    if (bot->income < 0) entry["income"].Report("an income below 0 takes coins every second");
    CheckSprite(entry["spriteIcon"], bot->spriteIcon);
    CheckSprite(entry["spriteIconLock"], bot->spriteIconLock);
    CheckSound(entry["audioClip"], bot->audioClip);
    CheckMaterial(entry["matColorType"], bot->matColorType);
    // Placed after the checks, so that an entry about to be left out still has its other problems
    // reported.
    if (!ok || rarity < 0 || color < 0) continue;
    bot->rarityType = static_cast<Data::RarityType>(rarity);
    bot->colorType = static_cast<Data::ColorType>(color);
    // insert returns false in second when the id is already there. Unlike items and fashion
    // pieces, a duplicate bot is reported and still added to the list.
    if (!ids.insert(bot->GetId()).second)
      entry["id"].Report("duplicate bot id '" + Platform::LogText::Escape(bot->GetId()) +
                         "': every lookup finds the first one");
    // Has to come before the move, after which bot.get() would be null. The raw pointer stays
    // valid because the move hands over ownership and leaves the object where it is.
    botNodes_.emplace_back(bot.get(), entry);
    content_->bots.push_back(std::move(bot));
  }
}

void GameContentLoader::ReadItems() {
  size_t count = 0;
  DataNode root = Open("items.json", "items", &count);
  std::set<std::string> ids;
  for (const DataNode& entry : root["items"].Elements()) {
    auto item = std::make_unique<Data::ItemDataSO>();
    bool ok = ReadItemID(entry, *item);
    int type = entry["itemType"].Require().Enum(EnumNames::Item(), -1);
    item->icon = {entry["icon"].String()};
    item->itemTemplate = {entry["itemTemplate"].String()};
    item->numberAds = entry["numberAds"].Int32(0);
    item->showInPopup = entry["showInPopup"].Bool(true);
    for (const DataNode& row : entry["bonus"].Elements()) {
      int bonusType = row["type"].Require().Enum(EnumNames::Bonus(), -1);
      float amount = row["bonus"].Require().Float();
      // An unknown bonus kind costs only its own row; the item and its other bonuses stay.
      if (bonusType >= 0) item->bonus.push_back({static_cast<Data::TypeBonus>(bonusType), amount});
    }
    if (item->numberAds < 0) entry["numberAds"].Report("a number of ads below 0");
    CheckSprite(entry["icon"], item->icon);
    if (!ok || type < 0) continue;
    item->itemType = static_cast<Data::ItemType>(type);
    // Ids are recorded only for entries that got this far. If the first "item_candy" has an
    // unknown itemType it is dropped without claiming the id, and a later correct one is accepted.
    if (!ids.insert(item->GetId()).second) {
      entry["id"].Report("duplicate item id '" + Platform::LogText::Escape(item->GetId()) +
                         "': item ids must be unique; the first is kept");
      continue;
    }
    content_->items.push_back(std::move(item));
  }
}

void GameContentLoader::ReadFashion() {
  size_t count = 0;
  DataNode root = Open("fashion.json", "fashion", &count);
  std::set<std::string> ids;
  for (const DataNode& entry : root["fashion"].Elements()) {
    auto piece = std::make_unique<Data::FashionDataSO>();
    bool ok = ReadItemID(entry, *piece);
    piece->fashionTemplate1 = {entry["fashionTemplate1"].String()};
    piece->fashionTemplate2 = {entry["fashionTemplate2"].String()};
    piece->is_default = entry["is_default"].Bool(false);
    for (const DataNode& slot : entry["hideSlotWhenEquip"].Elements()) {
      int value = slot.Enum(EnumNames::FashionSlot(), -1);
      // Hat is 0, so the test has to include zero. An unknown slot is skipped and the piece itself
      // is kept.
      if (value >= 0) piece->hideSlotWhenEquip.push_back(static_cast<Data::Fashion_slot>(value));
    }
    if (!ok) continue;
    if (!ids.insert(piece->GetId()).second) {
      entry["id"].Report("duplicate fashion id '" + Platform::LogText::Escape(piece->GetId()) + "'; the first is kept");
      continue;
    }
    content_->fashion.push_back(std::move(piece));
  }
}

// Copies the issues the documents hold at this moment, so a problem reported later would reach
// neither the result nor the log. They are listed by document in the order of opening, with the
// loader's own issues at the end.
void GameContentLoader::Finish() {
  for (const Platform::DataDocument& doc : documents_)
    content_->issues.insert(content_->issues.end(), doc.issues().begin(), doc.issues().end());
  content_->issues.insert(content_->issues.end(), ownIssues_.begin(), ownIssues_.end());
  for (const Platform::DataIssue& issue : content_->issues) Platform::Log::Error("Content: " + issue.Describe());
  if (!content_->issues.empty())
    Platform::Log::Error("Content: " + std::to_string(content_->issues.size()) +
                         " problem(s) in the data files; the entries named above are left out or empty");
}

// For problems that belong to a file as a whole and have no data node; the two texts between file
// and message stay empty.
void GameContentLoader::Report(const std::string& file, const std::string& message) {
  ownIssues_.push_back({file, "", "", message});
}

}  // namespace Ombrel
