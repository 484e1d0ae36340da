#include "state/LegacySaveReader.h"

#include <algorithm>

#include "platform/serial/SerialError.h"
#include "platform/serial/nrbf/NrbfReader.h"
#include "platform/serial/nrbf/NrbfShapes.h"
#include "state/PlayerData.h"

namespace Ombrel {

using namespace Platform::Serial::Nrbf;

namespace {

// A fixed cost for each entry built, besides its text.
constexpr std::size_t kEntryCost = 32;

// Builds the player state from the decoded graph, counting what it builds against the budget.
class LegacyBuilder {
 public:
  explicit LegacyBuilder(std::size_t inputSize)
      : left_(std::max(LegacySaveReader::kMinBudget, LegacySaveReader::kBudgetFactor * inputSize)), limit_(left_) {}

  std::shared_ptr<PlayerData> Build(const NrbfNode& root);

 private:
  void Charge(std::size_t bytes) {
    if (bytes > left_) {
      throw Platform::Serial::SerialError("NRBF: the old save would grow past " + std::to_string(limit_) +
                                          " bytes when read; refused as damaged");
    }
    left_ -= bytes;
  }
  std::optional<std::string> OptionalText(const NrbfValue& v) {
    auto text = v.AsOptionalString();
    Charge(kEntryCost + (text ? text->size() : 0));
    return text;
  }
  std::string Text(const NrbfValue& v) { return OptionalText(v).value_or(std::string()); }
  // Dictionary keys may not be null.
  const std::string& Key(const NrbfValue& v) {
    const std::string& key = v.AsString();
    Charge(kEntryCost + key.size());
    return key;
  }
  std::shared_ptr<UserFashionData> ReadFashion(const NrbfValue& v);
  std::shared_ptr<UserInfoData> ReadProfile(const NrbfValue& v);
  std::optional<std::vector<std::optional<std::string>>> ReadTextList(const NrbfNode& root, const char* name);

  std::size_t left_;
  std::size_t limit_;
};

std::shared_ptr<UserFashionData> LegacyBuilder::ReadFashion(const NrbfValue& v) {
  Charge(kEntryCost);
  if (v.IsNull()) return nullptr;
  const NrbfNode& node = NrbfShapes::ExpectObject(v, "Ombrel.UserFashionData");
  auto f = std::make_shared<UserFashionData>();
  if (const NrbfValue* m = node.FindMember("id")) f->id = Text(*m);
  if (const NrbfValue* m = node.FindMember("fashion_type")) f->fashion_type = Fashion_type(NrbfShapes::EnumValue(*m));
  return f;
}

std::shared_ptr<UserInfoData> LegacyBuilder::ReadProfile(const NrbfValue& v) {
  if (v.IsNull()) return nullptr;
  const NrbfNode& node = NrbfShapes::ExpectObject(v, "Ombrel.UserInfoData");
  auto u = std::make_shared<UserInfoData>();
  if (const NrbfValue* m = node.FindMember("user_id")) u->user_id = Text(*m);
  if (const NrbfValue* m = node.FindMember("user_name")) u->user_name = Text(*m);
  if (const NrbfValue* m = node.FindMember("avatar_name")) u->avatar_name = Text(*m);
  if (const NrbfValue* m = node.FindMember("trophy")) u->trophy = m->AsInt32();
  if (const NrbfValue* m = node.FindMember("totalExp")) u->totalExp = m->AsInt64();
  if (const NrbfValue* m = node.FindMember("gender")) u->gender = Gender_type(NrbfShapes::EnumValue(*m));
  if (const NrbfValue* m = node.FindMember("id_character_model")) u->id_character_model = Text(*m);
  if (const NrbfValue* m = node.FindMember("dictFashion"); m != nullptr && !m->IsNull()) {
    UserInfoData::FashionMap map;
    for (const NrbfEntry& e : NrbfShapes::DictionaryEntries(*m))
      map[Fashion_type(NrbfShapes::EnumValue(*e.key))] = ReadFashion(*e.value);
    u->dictFashion = std::move(map);
  }
  return u;
}

std::optional<std::vector<std::optional<std::string>>> LegacyBuilder::ReadTextList(const NrbfNode& root,
                                                                                   const char* name) {
  const NrbfValue* m = root.FindMember(name);
  if (m == nullptr || m->IsNull()) return std::nullopt;
  std::vector<std::optional<std::string>> out;
  for (const NrbfValue& e : NrbfShapes::ListItems(*m)) out.push_back(OptionalText(e));
  return out;
}

std::shared_ptr<PlayerData> LegacyBuilder::Build(const NrbfNode& root) {
  auto d = std::make_shared<PlayerData>();
  if (const NrbfValue* m = root.FindMember("filename")) d->filename = Text(*m);
  if (const NrbfValue* m = root.FindMember("version")) d->version = Text(*m);
  if (const NrbfValue* m = root.FindMember("master_volume")) d->master_volume = m->AsFloat();
  if (const NrbfValue* m = root.FindMember("music_volume")) d->music_volume = m->AsFloat();
  if (const NrbfValue* m = root.FindMember("sfx_volume")) d->sfx_volume = m->AsFloat();
  if (const NrbfValue* m = root.FindMember("haptic_enable")) d->haptic_enable = m->AsInt32();
  if (const NrbfValue* m = root.FindMember("vfx_enable")) d->vfx_enable = m->AsInt32();
  if (const NrbfValue* m = root.FindMember("quality_setting")) d->quality_setting = m->AsInt32();
  if (const NrbfValue* m = root.FindMember("firstTimeOpenApp")) d->firstTimeOpenApp = m->AsInt32();
  if (const NrbfValue* m = root.FindMember("user_gem")) d->user_gem = m->AsInt32();
  if (const NrbfValue* m = root.FindMember("user_coin")) d->user_coin = m->AsInt64();
  if (const NrbfValue* m = root.FindMember("userInfo")) d->userInfo = ReadProfile(*m);

  if (const NrbfValue* m = root.FindMember("lstFashionUnlock"); m != nullptr && !m->IsNull()) {
    d->lstFashionUnlock.emplace();
    for (const NrbfValue& e : NrbfShapes::ListItems(*m)) d->lstFashionUnlock->push_back(ReadFashion(e));
  }
  d->lstItemUnlock = ReadTextList(root, "lstItemUnlock");
  if (auto categories = ReadTextList(root, "lstCategoryUnlock")) {
    d->lstCategoryUnlock.emplace();
    for (auto& id : *categories)
      if (id) d->lstCategoryUnlock->push_back(*id);
  }
  if (const NrbfValue* m = root.FindMember("userDefensiveData"); m != nullptr && !m->IsNull()) {
    PlayerData::DefensiveMap map;
    for (const NrbfEntry& e : NrbfShapes::DictionaryEntries(*m)) map[Key(*e.key)] = e.value->AsInt32();
    d->userDefensiveData = std::move(map);
  }
  if (const NrbfValue* m = root.FindMember("dictSlotBot"); m != nullptr && !m->IsNull()) {
    PlayerData::SlotBotMap map;
    for (const NrbfEntry& e : NrbfShapes::DictionaryEntries(*m)) map[Key(*e.key)] = OptionalText(*e.value);
    d->dictSlotBot = std::move(map);
  }
  if (const NrbfValue* m = root.FindMember("dictItemEquip"); m != nullptr && !m->IsNull()) {
    PlayerData::ItemEquipMap map;
    for (const NrbfEntry& e : NrbfShapes::DictionaryEntries(*m))
      map[Data::ItemType(NrbfShapes::EnumValue(*e.key))] = Text(*e.value);
    d->dictItemEquip = std::move(map);
  }
  return d;
}

}  // namespace

std::shared_ptr<PlayerData> LegacySaveReader::Read(std::span<const uint8_t> bytes) {
  NrbfGraph graph = NrbfReader::Read(bytes);
  const NrbfNode& root = NrbfShapes::ExpectObject(graph.Root(), "Ombrel.PlayerData");
  return LegacyBuilder(bytes.size()).Build(root);
}

}  // namespace Ombrel
