/*
 * Turns a PlayerData into MessagePack bytes and back. Both directions run off kFields: Encode
 * walks the table in order and calls each write function, while FromValue walks the keys of the
 * input and calls the read function that FindField returns. An unknown key is skipped, and a
 * missing one leaves its field as the default constructor set it, so saves with more or fewer keys
 * still load. Nothing here runs FixData; the caller does that, as PlayerData::Load does.
 */
#include "state/SaveFileCodec.h"

#include <iterator>
#include <string_view>

#include "platform/serial/MsgPackReader.h"
#include "platform/serial/MsgPackWriter.h"
#include "platform/serial/MsgValue.h"
#include "platform/serial/SerialError.h"
#include "state/PlayerData.h"

namespace Ombrel {

using Platform::Serial::MsgPackWriter;
using Platform::Serial::MsgValue;
using Platform::Serial::SerialError;

namespace {

// An absent collection is nil; a present one is its header and then each element (or key and value).
template <class C, class F>
void WriteArrayOrNil(MsgPackWriter& w, const std::optional<C>& c, F&& element) {
  if (!c) return w.WriteNil();
  // The header fixes the count in advance, so the callback must write exactly one value for each
  // element, a nil for an empty one included.
  w.WriteArrayHeader(c->size());
  for (const auto& e : *c) element(e);
}

template <class M, class F>
void WriteMapOrNil(MsgPackWriter& w, const std::optional<M>& m, F&& entry) {
  if (!m) return w.WriteNil();
  // The header counts pairs, so the callback must write two values for each entry, the key first.
  w.WriteMapHeader(m->size());
  for (const auto& [key, value] : *m) entry(key, value);
}

void WriteText(MsgPackWriter& w, const std::string& s) {
  // ReadText turns nil back into an empty string, so the value survives the round trip.
  if (s.empty())
    w.WriteNil();
  else
    w.WriteString(s);
}

void WriteFashion(MsgPackWriter& w, const UserFashionData* f) {
  if (f == nullptr) {
    w.WriteNil();
    return;
  }
  // Counts key and value pairs, not single values. It must rise with each field added below, or
  // the extra pair would be read as part of whatever follows.
  w.WriteMapHeader(2);
  w.WriteString("id");
  WriteText(w, f->id);
  w.WriteString("fashion_type");
  w.WriteInt(static_cast<int32_t>(f->fashion_type));
}

void WriteProfile(MsgPackWriter& w, const UserInfoData* u) {
  if (u == nullptr) {
    w.WriteNil();
    return;
  }
  // Matches the eight pairs written below; change both together.
  w.WriteMapHeader(8);
  w.WriteString("user_id");
  WriteText(w, u->user_id);
  w.WriteString("user_name");
  WriteText(w, u->user_name);
  w.WriteString("avatar_name");
  WriteText(w, u->avatar_name);
  w.WriteString("trophy");
  w.WriteInt(u->trophy);
  w.WriteString("totalExp");
  w.WriteInt(u->totalExp);
  w.WriteString("gender");
  w.WriteInt(static_cast<int32_t>(u->gender));
  w.WriteString("id_character_model");
  WriteText(w, u->id_character_model);
  w.WriteString("dictFashion");
  WriteMapOrNil(w, u->dictFashion, [&](Fashion_type type, const auto& piece) {
    // The enum's number is the map key in the file, so renumbering Fashion_type would move the
    // pieces of existing saves to other types.
    w.WriteInt(static_cast<int32_t>(type));
    WriteFashion(w, piece.get());
  });
}

// ---- reading ----

std::string ReadText(const MsgValue& v) { return v.IsNil() ? std::string() : std::string(v.AsString()); }

template <class T, class F>
std::optional<std::vector<T>> ReadArray(const MsgValue& v, F&& element) {
  // Nil stays an absent list, distinct from an empty one; FixData creates the list later.
  if (v.IsNil()) return std::nullopt;
  std::vector<T> out;
  for (const MsgValue& e : v.AsArray()) out.push_back(element(e));
  return out;
}

std::shared_ptr<UserFashionData> ReadFashion(const MsgValue& v) {
  // A nil element becomes a null entry in the list or map, which FixData removes.
  if (v.IsNil()) return nullptr;
  auto f = std::make_shared<UserFashionData>();
  for (const auto& [key, value] : v.AsMap()) {
    // A key that is not text cannot match a field name, so it is passed over before being read as
    // a string.
    if (key.GetKind() != MsgValue::Kind::Str) continue;
    std::string_view k = key.AsString();
    if (k == "id")
      f->id = ReadText(value);
    else if (k == "fashion_type")
      f->fashion_type = static_cast<Fashion_type>(value.AsInt32());
  }
  return f;
}

std::shared_ptr<UserInfoData> ReadProfile(const MsgValue& v) {
  if (v.IsNil()) return nullptr;
  auto u = std::make_shared<UserInfoData>();
  for (const auto& [key, value] : v.AsMap()) {
    if (key.GetKind() != MsgValue::Kind::Str) continue;
    std::string_view k = key.AsString();
    if (k == "user_id") {
      u->user_id = ReadText(value);
    } else if (k == "user_name") {
      u->user_name = ReadText(value);
    } else if (k == "avatar_name") {
      u->avatar_name = ReadText(value);
    } else if (k == "trophy") {
      u->trophy = value.AsInt32();
    } else if (k == "totalExp") {
      u->totalExp = value.AsInt64();
    } else if (k == "gender") {
      // The stored number is cast as it stands, with no mapping of older values, so the enum's
      // numbers have to stay fixed.
      u->gender = static_cast<Gender_type>(value.AsInt32());
    } else if (k == "id_character_model") {
      u->id_character_model = ReadText(value);
    } else if (k == "dictFashion") {
      if (value.IsNil()) {
        // An explicit nil clears the map, whatever the UserInfoData constructor may have put
        // there.
        u->dictFashion.reset();
        continue;
      }
      UserInfoData::FashionMap map;
      // If a key appears twice, the later piece replaces the earlier.
      for (const auto& [fk, fv] : value.AsMap()) map[static_cast<Fashion_type>(fk.AsInt32())] = ReadFashion(fv);
      u->dictFashion = std::move(map);
    }
  }
  return u;
}

// One entry per key of the save map, in the order the file writes them: the same table writes and reads.
struct Field {
  std::string_view key;
  // Plain function pointers, so a row can only use lambdas that capture nothing; that also lets
  // the whole table be constexpr.
  void (*write)(MsgPackWriter&, const PlayerData&);
  void (*read)(PlayerData&, const MsgValue&);
};

template <auto Member>
constexpr Field TextField(std::string_view key) {
  // Member is a template argument, so the lambdas can name it without a capture. As a function
  // argument it would need one, and they could no longer become function pointers.
  return {key, [](MsgPackWriter& w, const PlayerData& d) { WriteText(w, d.*Member); },
          [](PlayerData& d, const MsgValue& v) { d.*Member = ReadText(v); }};
}

template <auto Member>
constexpr Field FloatField(std::string_view key) {
  return {key, [](MsgPackWriter& w, const PlayerData& d) { w.WriteFloat(d.*Member); },
          [](PlayerData& d, const MsgValue& v) { d.*Member = v.AsFloat(); }};
}

template <auto Member>
constexpr Field Int32Field(std::string_view key) {
  // Only for 32-bit fields, since the reader uses AsInt32; user_coin has its own row below to read
  // 64 bits.
  return {key, [](MsgPackWriter& w, const PlayerData& d) { w.WriteInt(d.*Member); },
          [](PlayerData& d, const MsgValue& v) { d.*Member = v.AsInt32(); }};
}

std::optional<std::string> ReadOptionalText(const MsgValue& e) {
  // Unlike ReadText, this keeps nil apart from empty text: nil gives no value, while an empty
  // string gives a value that is empty.
  return e.IsNil() ? std::optional<std::string>() : std::optional<std::string>(std::string(e.AsString()));
}

// A new saved field needs just a row here, since Encode takes the count from the table. Renaming a
// key makes the value in existing saves unknown, and it is then skipped on load.
constexpr Field kFields[] = {
    TextField<&PlayerData::filename>("filename"),
    TextField<&PlayerData::version>("version"),
    FloatField<&PlayerData::master_volume>("master_volume"),
    FloatField<&PlayerData::music_volume>("music_volume"),
    FloatField<&PlayerData::sfx_volume>("sfx_volume"),
    Int32Field<&PlayerData::haptic_enable>("haptic_enable"),
    Int32Field<&PlayerData::vfx_enable>("vfx_enable"),
    Int32Field<&PlayerData::quality_setting>("quality_setting"),
    Int32Field<&PlayerData::firstTimeOpenApp>("firstTimeOpenApp"),
    Int32Field<&PlayerData::user_gem>("user_gem"),
    {"user_coin", [](MsgPackWriter& w, const PlayerData& d) { w.WriteInt(d.user_coin); },
     [](PlayerData& d, const MsgValue& v) { d.user_coin = v.AsInt64(); }},
    {"userInfo", [](MsgPackWriter& w, const PlayerData& d) { WriteProfile(w, d.userInfo.get()); },
     [](PlayerData& d, const MsgValue& v) { d.userInfo = ReadProfile(v); }},
    {"lstFashionUnlock",
     [](MsgPackWriter& w, const PlayerData& d) {
       // A null entry is written as nil, not left out, which keeps the element count equal to the
       // header.
       WriteArrayOrNil(w, d.lstFashionUnlock, [&](const auto& f) { WriteFashion(w, f.get()); });
     },
     [](PlayerData& d, const MsgValue& v) {
       d.lstFashionUnlock = ReadArray<std::shared_ptr<UserFashionData>>(v, ReadFashion);
     }},
    {"lstItemUnlock",
     [](MsgPackWriter& w, const PlayerData& d) {
       // The text is written directly, not through WriteText, so an empty id does not turn into
       // nil and come back as a missing entry.
       WriteArrayOrNil(w, d.lstItemUnlock, [&](const auto& id) { id ? w.WriteString(*id) : w.WriteNil(); });
     },
     [](PlayerData& d, const MsgValue& v) {
       d.lstItemUnlock = ReadArray<std::optional<std::string>>(v, ReadOptionalText);
     }},
    {"userDefensiveData",
     [](MsgPackWriter& w, const PlayerData& d) {
       WriteMapOrNil(w, d.userDefensiveData, [&](const auto& id, int32_t count) {
         w.WriteString(id);
         w.WriteInt(count);
       });
     },
     [](PlayerData& d, const MsgValue& v) {
       if (v.IsNil()) return d.userDefensiveData.reset();
       // The map is built aside and moved in at the end, so the field is replaced only once all
       // entries have been read.
       PlayerData::DefensiveMap map;
       for (const auto& [k, e] : v.AsMap()) map[std::string(k.AsString())] = e.AsInt32();
       d.userDefensiveData = std::move(map);
     }},
    {"dictSlotBot",
     [](MsgPackWriter& w, const PlayerData& d) {
       WriteMapOrNil(w, d.dictSlotBot, [&](const auto& slot, const auto& bot) {
         w.WriteString(slot);
         // A slot without a bot keeps its key with a nil value; FixData drops such slots after a
         // load.
         bot ? w.WriteString(*bot) : w.WriteNil();
       });
     },
     [](PlayerData& d, const MsgValue& v) {
       if (v.IsNil()) return d.dictSlotBot.reset();
       PlayerData::SlotBotMap map;
       for (const auto& [k, e] : v.AsMap()) map[std::string(k.AsString())] = ReadOptionalText(e);
       d.dictSlotBot = std::move(map);
     }},
    {"dictItemEquip",
     [](MsgPackWriter& w, const PlayerData& d) {
       WriteMapOrNil(w, d.dictItemEquip, [&](Data::ItemType type, const auto& id) {
         w.WriteInt(static_cast<int32_t>(type));
         // An empty id is written as nil and read back as empty text, so the entry for that type
         // is kept.
         WriteText(w, id);
       });
     },
     [](PlayerData& d, const MsgValue& v) {
       if (v.IsNil()) return d.dictItemEquip.reset();
       PlayerData::ItemEquipMap map;
       for (const auto& [k, e] : v.AsMap()) map[static_cast<Data::ItemType>(k.AsInt32())] = ReadText(e);
       d.dictItemEquip = std::move(map);
     }},
    {"lstCategoryUnlock",
     [](MsgPackWriter& w, const PlayerData& d) {
       WriteArrayOrNil(w, d.lstCategoryUnlock, [&](const auto& id) { w.WriteString(id); });
     },
     [](PlayerData& d, const MsgValue& v) {
       if (v.IsNil()) return d.lstCategoryUnlock.reset();
       std::vector<std::string> ids;
       // These ids are plain strings with no way to mark a missing one, so nil elements are
       // dropped here. The item list keeps them as empty optionals for FixData to remove.
       for (const MsgValue& e : v.AsArray())
         if (!e.IsNil()) ids.emplace_back(e.AsString());
       d.lstCategoryUnlock = std::move(ids);
     }},
};

const Field* FindField(std::string_view key) {
  for (const Field& f : kFields)
    if (f.key == key) return &f;
  // Null tells FromValue to ignore the key.
  return nullptr;
}

}  // namespace

std::vector<uint8_t> SaveFileCodec::Encode(const PlayerData& d) {
  MsgPackWriter w;
  // The count comes from the table, so it always agrees with the pairs the loop writes.
  w.WriteMapHeader(std::size(kFields));
  for (const Field& f : kFields) {
    w.WriteString(f.key);
    f.write(w, d);
  }
  return w.TakeBytes();
}

std::shared_ptr<PlayerData> SaveFileCodec::FromValue(const MsgValue& value) {
  // A nil document gives null, not a default state, so the caller can tell that there is no
  // record.
  if (value.IsNil()) return nullptr;
  // Uses the bare constructor, not the new-game one: a save without user_coin loads with 0 coins,
  // not the 2000 of a new game, and collections it lacks stay absent.
  auto data = std::make_shared<PlayerData>();
  for (const auto& [key, field] : value.AsMap()) {
    if (key.GetKind() != MsgValue::Kind::Str) continue;
    // Fields are applied in the order of the input, so its key order need not match the table, and
    // a repeated key ends with its last value.
    if (const Field* f = FindField(key.AsString())) f->read(*data, field);
  }
  return data;
}

std::shared_ptr<PlayerData> SaveFileCodec::Decode(std::span<const uint8_t> bytes) {
  return FromValue(Platform::Serial::MsgPackReader::Decode(bytes));
}

}  // namespace Ombrel
