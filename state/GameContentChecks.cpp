// GameContentLoader: the registry's file and the checks across files.
#include <algorithm>

#include "platform/content/TextAsset.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "state/EnumNames.h"
#include "state/GameContentLoader.h"
#include "state/GameData.h"

namespace Ombrel {

using Data::ItemType;
using Platform::DataNode;

namespace {
// The message in ReadRivalNames spells this number out as 8, so the two have to change together.
constexpr size_t kMinRivalNames = 8;
constexpr int kSpecialBotSpan = 4;  // the creative tool draws from start to start + 3

// The words are lower case because CheckBotFamilies searches the id with a case-sensitive find.
// Normal has no case of its own and takes the default.
const char* GradeWord(Data::ColorType color) {
  switch (color) {
    case Data::ColorType::Golden: return "golden";
    case Data::ColorType::Diamond: return "diamond";
    case Data::ColorType::Rainbow: return "rainbow";
    default: return "normal";
  }
}

// A named sprite, sound or material must be one the content describes; with no descriptions at all (their file
// missing, already reported) nothing is checked.
template <class Tag, class Description>
void CheckDescribed(const DataNode& field, const Data::AssetRef<Tag>& asset,
                    const std::vector<Description>& descriptions, const std::string& kind, const std::string& file) {
  if (asset.empty() || descriptions.empty()) return;
  bool described = std::any_of(descriptions.begin(), descriptions.end(),
                               [&](const Description& d) { return d.name == asset.name; });
  if (!described) field.Report(kind + " '" + Platform::LogText::Escape(asset.name) + "' is not described in " + file);
}
}  // namespace

// Needs the bots and items already read, because the ids in this file are turned into pointers
// with FindBot and FindItem. An id that finds nothing is reported on its own element and left out,
// and reading goes on.
void GameContentLoader::ReadGameData() {
  // Open neither writes nor reads the counter when the list key is empty, as it is here.
  size_t unused = 0;
  DataNode root = Open("game_data.json", "", &unused);
  // Returning here also skips the rival names and the required items, which are reached only from
  // the end of this method.
  if (!root.exists()) return;
  GameContent& c = *content_;
  c.creative_mode = root["creative_mode"].Bool(false);
  c.hide_canvas_info_bot = root["hide_canvas_info_bot"].Bool(false);
  c.force_wifi_connect = root["force_wifi_connect"].Bool(false);
  c.use_native_popup = root["use_native_popup"].Bool(false);
  c.test_merge = root["test_merge"].Bool(false);
  c.matColorRainbowUI = {root["matColorRainbowUI"].String()};
  CheckMaterial(root["matColorRainbowUI"], c.matColorRainbowUI);

  // Unknown ids are dropped and the later bots move up, so the start indices below count resolved
  // bots, not lines of the file. Five ids with one unknown leave four bots, and a start of 1 is
  // then refused because 1 + 4 is more than 4.
  for (const DataNode& element : root["specialBot"].Require().Elements()) {
    const Data::BotDataSO* bot = c.FindBot(element.String());
    if (bot == nullptr)
      element.Report("no bot with the id '" + Platform::LogText::Escape(element.String()) + "' in bots.json");
    else
      c.specialBot.push_back(bot);
  }
  for (const DataNode& element : root["specialBotStarts"].Elements()) {
    int start = element.Int32(-1);
    // With six special bots the starts 0 to 2 pass (2 + 4 = 6) and 3 is refused (3 + 4 = 7). The
    // fallback of -1 sends an unreadable number down the same path.
    if (start < 0 || start + kSpecialBotSpan > static_cast<int>(c.specialBot.size())) {
      element.Report("the creative tool's start " + std::to_string(start) + " needs specialBot entries " +
                     std::to_string(start) + " to " + std::to_string(start + kSpecialBotSpan - 1) + ", but it holds " +
                     std::to_string(c.specialBot.size()));
      continue;
    }
    c.specialBotStarts.push_back(start);
  }

  for (const DataNode& element : root["lstModelCharacter"].Require().Elements()) {
    const Data::ItemDataSO* model = c.FindItem(element.String());
    if (model == nullptr) {
      element.Report("no item with the id '" + Platform::LogText::Escape(element.String()) + "' in items.json");
      continue;
    }
    // A model of the wrong kind is reported but still listed; only an id that finds no item is
    // left out.
    if (model->itemType != ItemType::Fashion)
      element.Report("character model '" + Platform::LogText::Escape(model->GetId()) + "' is not a Fashion item");
    c.lstModelCharacter.push_back(model);
  }
  if (c.lstModelCharacter.empty()) root["lstModelCharacter"].Report("at least one character model is required");

  // Optional, so it is not marked with Require: without the field the pointer stays null and
  // nothing is reported. An item that is not a Vehicle is reported and kept.
  DataNode dragon = root["dragonVehicleSO"];
  if (dragon.exists()) {
    c.dragonVehicleSO = c.FindItem(dragon.String());
    if (c.dragonVehicleSO == nullptr)
      dragon.Report("no item with the id '" + Platform::LogText::Escape(dragon.String()) + "' in items.json");
    else if (c.dragonVehicleSO->itemType != ItemType::Vehicle)
      dragon.Report("the creative mount '" + Platform::LogText::Escape(dragon.String()) + "' is not a Vehicle");
  }

  for (const DataNode& row : root["iconBonuses"].Elements()) {
    // The fallback is -1 because 0 is a real value, None. The icon is checked before the row can
    // be dropped, so one load shows both problems.
    int type = row["type"].Require().Enum(Data::EnumNames::Bonus(), -1);
    Data::SpriteRef icon{row["icon"].Require().String()};
    CheckSprite(row["icon"], icon);
    if (type >= 0) c.iconBonuses.push_back({static_cast<Data::TypeBonus>(type), icon});
  }

  ReadRivalNames(root["nameNPCData"]);
  // Comes after the model loop because it compares the default models with the finished
  // lstModelCharacter.
  CheckRequiredItems(root);
}

void GameContentLoader::ReadRivalNames(const DataNode& field) {
  std::string fileName = field.Require().String();
  if (fileName.empty()) return;
  // Adds a slash only where one is needed: "content" and "content/" both lead to
  // "content/names.txt", and an empty directory leaves the bare file name.
  std::string path =
      directory_.empty() || directory_.back() == '/' ? directory_ + fileName : directory_ + "/" + fileName;
  std::string error;
  std::optional<std::string> text = Platform::TextAsset::Load(path, error);
  if (!text) {
    field.Report(error);
    return;
  }
  content_->nameNPCData = text;
  content_->loadedFiles.push_back(path);
  // Counted with GameData's own splitter, so there is no second set of splitting rules here to
  // keep in step.
  size_t count = GameData::SplitRivalNames(*text).size();
  Platform::Log::Info("Content: loaded " + path + " (" + std::to_string(count) + " rival names)");
  // A short list is only reported; the text has already been stored and stays in use.
  if (count < kMinRivalNames)
    field.Report(Platform::LogText::Escape(fileName) + " holds " + std::to_string(count) +
                 " rival names; at least 8 are needed");
}

// Walks botNodes_ rather than the bots list, because each pair there also holds the data entry a
// problem is reported on. All bots must be read first, since an evolved form may stand anywhere in
// the file.
void GameContentLoader::CheckBotFamilies() {
  for (const auto& [bot, node] : botNodes_) {
    const char* word = GradeWord(bot->colorType);
    // The word may stand anywhere in the id: a Golden bot passes as "golden_cat" or "cat_golden",
    // but not as "Golden_cat".
    if (bot->GetId().find(word) == std::string::npos)
      node["id"].Report(std::string("a ") + word + " bot's id must carry the word '" + word + "'");
    std::optional<std::string> evolved = GameData::EvolvedId(*bot);
    if (!evolved) continue;
    const Data::BotDataSO* next = content_->FindBot(*evolved);
    if (next == nullptr) {
      node["id"].Report("no evolved form '" + Platform::LogText::Escape(*evolved) +
                        "': merging two of these would give nothing");
      continue;
    }
    // Relies on the ColorType values being consecutive: a Golden bot (1) must lead to a Diamond
    // one (2), and an evolved id that finds a Rainbow bot (3) is reported.
    if (static_cast<int>(next->colorType) != static_cast<int>(bot->colorType) + 1)
      node["id"].Report("the evolved form '" + Platform::LogText::Escape(*evolved) + "' is not one colour grade up");
  }
}

void GameContentLoader::CheckRequiredItems(const DataNode& root) {
  struct Required {
    const char* id;
    ItemType type;
    const char* why;
  };
  // An id that other code names has to be listed here to be checked; the last text completes the
  // message.
  static constexpr Required required[] = {
      {"item_baseball", ItemType::Weapon, "the weapon held when none is saved"},
      {"item_candy", ItemType::Fashion, "a default character model"},
      {"item_quokka", ItemType::Fashion, "a default character model"},
  };
  for (const Required& r : required) {
    const Data::ItemDataSO* item = content_->FindItem(r.id);
    // A missing item has no data node to report on, so these problems go through Report with just
    // the file name.
    if (item == nullptr)
      Report("items.json", std::string("no item '") + r.id + "' (" + r.why + ")");
    else if (item->itemType != r.type)
      Report("items.json", std::string("item '") + r.id + "' has the wrong kind for " + r.why);
  }
  for (const char* model : {"item_candy", "item_quokka"}) {
    bool listed = std::any_of(content_->lstModelCharacter.begin(), content_->lstModelCharacter.end(),
                              [&](const Data::ItemDataSO* m) { return m->GetId() == model; });
    // A default model that is absent from the items was already reported by the loop above, so
    // this speaks up only when the item exists but is not listed.
    if (!listed && content_->FindItem(model) != nullptr)
      root["lstModelCharacter"].Report(std::string("the default model '") + Platform::LogText::Escape(model) +
                                       "' is not listed");
  }
}

// Compares with the sprites read so far. If ReadSprites had not run yet, the list would be empty
// and every name would pass unnoticed; the sound and material checks depend on their lists in the
// same way.
void GameContentLoader::CheckSprite(const DataNode& field, const Data::SpriteRef& sprite) {
  CheckDescribed(field, sprite, content_->sprites, "sprite", "sprites.json");
}

void GameContentLoader::CheckSound(const DataNode& field, const Data::SoundRef& sound) {
  CheckDescribed(field, sound, content_->sounds, "sound", "sounds.json");
}

void GameContentLoader::CheckMaterial(const DataNode& field, const Data::MaterialRef& material) {
  CheckDescribed(field, material, content_->materials, "material", "materials.json");
}

}  // namespace Ombrel
