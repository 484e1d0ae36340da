/*
 * Turns an old binary save into a PlayerData in two passes that share one memory budget. Read
 * decodes the bytes into a graph of records, checks the class of the root and hands it to
 * LegacyBuilder, which looks members up by name and copies what it finds. A failure in either pass
 * leaves as an exception, so the caller gets a finished player state or none.
 */
#include "state/LegacySaveReader.h"

#include <algorithm>

#include "platform/serial/SerialError.h"
#include "platform/serial/nrbf/NrbfReader.h"
#include "platform/serial/nrbf/NrbfShapes.h"
#include "state/PlayerData.h"

namespace Ombrel {

using namespace Platform::Serial::Nrbf;

namespace {

// Builds the player state from the decoded graph, charging what it builds to the budget the graph was read with.
class LegacyBuilder {
 public:
  // Keeps a reference, so the budget must outlive the builder. What decoding the graph cost is
  // already counted in it.
  explicit LegacyBuilder(NrbfBudget& budget) : budget_(budget) {}

  std::shared_ptr<PlayerData> Build(const NrbfNode& root);

 private:
  template <class T>
  std::shared_ptr<T> MakeShared(const NrbfValue& from) {
    // Charging first matters: past the budget this throws before the object is allocated. The
    // offset tells the error where in the stream it happened.
    budget_.Charge(NrbfBudget::SharedCost<T>(), from.Offset());
    return std::make_shared<T>();
  }
  template <class Map>
  void ChargeEntry(const NrbfValue& from) {
    budget_.Charge(NrbfBudget::MapEntryCost<Map>(), from.Offset());
  }
  template <class T>
  void Reserve(std::vector<T>& list, std::size_t count, std::size_t at) {
    // Room for the full count is paid for and taken at once, so adding up to that many elements
    // never reallocates beyond the charge.
    budget_.Charge(count * sizeof(T), at);
    list.reserve(count);
  }
  std::optional<std::string> OptionalText(const NrbfValue& v) {
    // Each copy is charged, even when many places refer to one string in the graph: a
    // 100-character text used 50 times is paid for 50 times. A null costs nothing.
    if (v.GetKind() == NrbfValue::Kind::String) budget_.Charge(NrbfBudget::TextCost(v.AsString().size()), v.Offset());
    return v.AsOptionalString();
  }
  // For fields that cannot hold null: a null text becomes an empty one.
  std::string Text(const NrbfValue& v) { return OptionalText(v).value_or(std::string()); }
  // Dictionary keys may not be null.
  const std::string& Key(const NrbfValue& v) {
    // The text is charged here because the caller's map makes its own copy of the key.
    const std::string& key = v.AsString();
    budget_.Charge(NrbfBudget::TextCost(key.size()), v.Offset());
    return key;
  }
  std::vector<NrbfEntry> Entries(const NrbfValue& v) { return NrbfShapes::DictionaryEntries(v, budget_); }
  std::shared_ptr<UserFashionData> ReadFashion(const NrbfValue& v);
  std::shared_ptr<UserInfoData> ReadProfile(const NrbfValue& v);
  std::optional<std::vector<std::optional<std::string>>> ReadTextList(const NrbfNode& root, const char* name);

  NrbfBudget& budget_;
};

// A null record stays a null pointer, so lists and maps of fashions can hold null values.
std::shared_ptr<UserFashionData> LegacyBuilder::ReadFashion(const NrbfValue& v) {
  if (v.IsNull()) return nullptr;
  const NrbfNode& node = NrbfShapes::ExpectObject(v, "Ombrel.UserFashionData");
  auto f = MakeShared<UserFashionData>(v);
  // The pattern used for members throughout: a missing one skips the assignment, and the field
  // keeps what its constructor gave it.
  if (const NrbfValue* m = node.FindMember("id")) f->id = Text(*m);
  if (const NrbfValue* m = node.FindMember("fashion_type")) f->fashion_type = Fashion_type(NrbfShapes::EnumValue(*m));
  return f;
}

std::shared_ptr<UserInfoData> LegacyBuilder::ReadProfile(const NrbfValue& v) {
  if (v.IsNull()) return nullptr;
  const NrbfNode& node = NrbfShapes::ExpectObject(v, "Ombrel.UserInfoData");
  auto u = MakeShared<UserInfoData>(v);
  if (const NrbfValue* m = node.FindMember("user_id")) u->user_id = Text(*m);
  if (const NrbfValue* m = node.FindMember("user_name")) u->user_name = Text(*m);
  if (const NrbfValue* m = node.FindMember("avatar_name")) u->avatar_name = Text(*m);
  if (const NrbfValue* m = node.FindMember("trophy")) u->trophy = m->AsInt32();
  if (const NrbfValue* m = node.FindMember("totalExp")) u->totalExp = m->AsInt64();
  // The saved number is cast as it is, so 9 becomes Gender_type::None; renumbering the enum would
  // change what old saves mean.
  if (const NrbfValue* m = node.FindMember("gender")) u->gender = Gender_type(NrbfShapes::EnumValue(*m));
  if (const NrbfValue* m = node.FindMember("id_character_model")) u->id_character_model = Text(*m);
  if (const NrbfValue* m = node.FindMember("dictFashion"); m != nullptr && !m->IsNull()) {
    // Filled apart and moved in when complete. A missing or null member skips this block, while an
    // empty dictionary gives a present, empty map.
    UserInfoData::FashionMap map;
    for (const NrbfEntry& e : Entries(*m)) {
      ChargeEntry<UserInfoData::FashionMap>(*e.key);
      // Assigning through the index lets a later entry replace an earlier one with the same key.
      map[Fashion_type(NrbfShapes::EnumValue(*e.key))] = ReadFashion(*e.value);
    }
    u->dictFashion = std::move(map);
  }
  return u;
}

// Missing and null both give no list, which differs from an empty list. Null elements are kept, so
// positions and length match the save.
std::optional<std::vector<std::optional<std::string>>> LegacyBuilder::ReadTextList(const NrbfNode& root,
                                                                                   const char* name) {
  const NrbfValue* m = root.FindMember(name);
  if (m == nullptr || m->IsNull()) return std::nullopt;
  const auto items = NrbfShapes::ListItems(*m);
  std::vector<std::optional<std::string>> out;
  Reserve(out, items.size(), m->Offset());
  for (const NrbfValue& e : items) out.push_back(OptionalText(e));
  return out;
}

std::shared_ptr<PlayerData> LegacyBuilder::Build(const NrbfNode& root) {
  budget_.Charge(NrbfBudget::SharedCost<PlayerData>(), root.Offset());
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
  // A null profile in the save sets a null pointer here; only a missing member leaves the field
  // alone.
  if (const NrbfValue* m = root.FindMember("userInfo")) d->userInfo = ReadProfile(*m);

  if (const NrbfValue* m = root.FindMember("lstFashionUnlock"); m != nullptr && !m->IsNull()) {
    const auto items = NrbfShapes::ListItems(*m);
    // emplace makes the list present before it is filled, so an empty saved list stays distinct
    // from none.
    Reserve(d->lstFashionUnlock.emplace(), items.size(), m->Offset());
    for (const NrbfValue& e : items) d->lstFashionUnlock->push_back(ReadFashion(e));
  }
  d->lstItemUnlock = ReadTextList(root, "lstItemUnlock");
  // This list has no place for nulls, so they are dropped: "a", null, "b" becomes "a", "b". Slots
  // are charged again because both lists exist at once, but the texts are moved and need no second
  // charge.
  if (auto categories = ReadTextList(root, "lstCategoryUnlock")) {
    Reserve(d->lstCategoryUnlock.emplace(), categories->size(), root.Offset());
    for (auto& id : *categories)
      if (id) d->lstCategoryUnlock->push_back(std::move(*id));
  }
  if (const NrbfValue* m = root.FindMember("userDefensiveData"); m != nullptr && !m->IsNull()) {
    PlayerData::DefensiveMap map;
    for (const NrbfEntry& e : Entries(*m)) {
      ChargeEntry<PlayerData::DefensiveMap>(*e.key);
      map[Key(*e.key)] = e.value->AsInt32();
    }
    d->userDefensiveData = std::move(map);
  }
  if (const NrbfValue* m = root.FindMember("dictSlotBot"); m != nullptr && !m->IsNull()) {
    PlayerData::SlotBotMap map;
    for (const NrbfEntry& e : Entries(*m)) {
      ChargeEntry<PlayerData::SlotBotMap>(*e.key);
      // A null value is kept as an entry without text, so the slot's key survives.
      map[Key(*e.key)] = OptionalText(*e.value);
    }
    d->dictSlotBot = std::move(map);
  }
  if (const NrbfValue* m = root.FindMember("dictItemEquip"); m != nullptr && !m->IsNull()) {
    PlayerData::ItemEquipMap map;
    for (const NrbfEntry& e : Entries(*m)) {
      ChargeEntry<PlayerData::ItemEquipMap>(*e.key);
      // Unlike the slot map, a null value here becomes an empty text.
      map[Data::ItemType(NrbfShapes::EnumValue(*e.key))] = Text(*e.value);
    }
    d->dictItemEquip = std::move(map);
  }
  return d;
}

}  // namespace

std::shared_ptr<PlayerData> LegacySaveReader::Read(std::span<const uint8_t> bytes) {
  // The minimum rules up to 131072 bytes of input, where 8 times the size reaches 1048576. A
  // 1000-byte save gets 1048576, a 200000-byte one 1600000.
  NrbfBudget budget(std::max(kMinBudget, kBudgetFactor * bytes.size()));
  NrbfGraph graph = NrbfReader::Read(bytes, budget);
  const NrbfNode& root = NrbfShapes::ExpectObject(graph.Root(), "Ombrel.PlayerData");
  // The builder reads nodes that live in the graph, so the graph must stay alive until Build
  // returns. Passing the same budget makes both passes count against one limit.
  return LegacyBuilder(budget).Build(root);
}

}  // namespace Ombrel
