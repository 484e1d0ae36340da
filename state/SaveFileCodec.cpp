#include "state/SaveFileCodec.h"

#include <functional>
#include <map>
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
  w.WriteArrayHeader(c->size());
  for (const auto& e : *c) element(e);
}

template <class M, class F>
void WriteMapOrNil(MsgPackWriter& w, const std::optional<M>& m, F&& entry) {
  if (!m) return w.WriteNil();
  w.WriteMapHeader(m->size());
  for (const auto& [key, value] : *m) entry(key, value);
}

void WriteText(MsgPackWriter& w, const std::string& s) {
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
    w.WriteInt(static_cast<int32_t>(type));
    WriteFashion(w, piece.get());
  });
}

// ---- reading ----

std::string ReadText(const MsgValue& v) { return v.IsNil() ? std::string() : std::string(v.AsString()); }

template <class T, class F>
std::optional<std::vector<T>> ReadArray(const MsgValue& v, F&& element) {
  if (v.IsNil()) return std::nullopt;
  std::vector<T> out;
  for (const MsgValue& e : v.AsArray()) out.push_back(element(e));
  return out;
}

std::shared_ptr<UserFashionData> ReadFashion(const MsgValue& v) {
  if (v.IsNil()) return nullptr;
  auto f = std::make_shared<UserFashionData>();
  for (const auto& [key, value] : v.AsMap()) {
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
      u->gender = static_cast<Gender_type>(value.AsInt32());
    } else if (k == "id_character_model") {
      u->id_character_model = ReadText(value);
    } else if (k == "dictFashion") {
      if (value.IsNil()) {
        u->dictFashion.reset();
        continue;
      }
      UserInfoData::FashionMap map;
      for (const auto& [fk, fv] : value.AsMap()) map[static_cast<Fashion_type>(fk.AsInt32())] = ReadFashion(fv);
      u->dictFashion = std::move(map);
    }
  }
  return u;
}

using FieldReader = std::function<void(PlayerData&, const MsgValue&)>;

const std::map<std::string_view, FieldReader>& FieldReaders() {
  static const std::map<std::string_view, FieldReader> readers = {
      {"filename", [](PlayerData& d, const MsgValue& v) { d.filename = ReadText(v); }},
      {"version", [](PlayerData& d, const MsgValue& v) { d.version = ReadText(v); }},
      {"master_volume", [](PlayerData& d, const MsgValue& v) { d.master_volume = v.AsFloat(); }},
      {"music_volume", [](PlayerData& d, const MsgValue& v) { d.music_volume = v.AsFloat(); }},
      {"sfx_volume", [](PlayerData& d, const MsgValue& v) { d.sfx_volume = v.AsFloat(); }},
      {"haptic_enable", [](PlayerData& d, const MsgValue& v) { d.haptic_enable = v.AsInt32(); }},
      {"vfx_enable", [](PlayerData& d, const MsgValue& v) { d.vfx_enable = v.AsInt32(); }},
      {"quality_setting", [](PlayerData& d, const MsgValue& v) { d.quality_setting = v.AsInt32(); }},
      {"firstTimeOpenApp", [](PlayerData& d, const MsgValue& v) { d.firstTimeOpenApp = v.AsInt32(); }},
      {"user_gem", [](PlayerData& d, const MsgValue& v) { d.user_gem = v.AsInt32(); }},
      {"user_coin", [](PlayerData& d, const MsgValue& v) { d.user_coin = v.AsInt64(); }},
      {"userInfo", [](PlayerData& d, const MsgValue& v) { d.userInfo = ReadProfile(v); }},
      {"lstFashionUnlock",
       [](PlayerData& d, const MsgValue& v) {
         d.lstFashionUnlock = ReadArray<std::shared_ptr<UserFashionData>>(v, ReadFashion);
       }},
      {"lstItemUnlock",
       [](PlayerData& d, const MsgValue& v) {
         d.lstItemUnlock = ReadArray<std::optional<std::string>>(v, [](const MsgValue& e) {
           return e.IsNil() ? std::optional<std::string>() : std::optional<std::string>(std::string(e.AsString()));
         });
       }},
      {"userDefensiveData",
       [](PlayerData& d, const MsgValue& v) {
         if (v.IsNil()) return d.userDefensiveData.reset();
         PlayerData::DefensiveMap map;
         for (const auto& [k, e] : v.AsMap()) map[std::string(k.AsString())] = e.AsInt32();
         d.userDefensiveData = std::move(map);
       }},
      {"dictSlotBot",
       [](PlayerData& d, const MsgValue& v) {
         if (v.IsNil()) return d.dictSlotBot.reset();
         PlayerData::SlotBotMap map;
         for (const auto& [k, e] : v.AsMap())
           map[std::string(k.AsString())] = e.IsNil() ? std::nullopt : std::optional(std::string(e.AsString()));
         d.dictSlotBot = std::move(map);
       }},
      {"dictItemEquip",
       [](PlayerData& d, const MsgValue& v) {
         if (v.IsNil()) return d.dictItemEquip.reset();
         PlayerData::ItemEquipMap map;
         for (const auto& [k, e] : v.AsMap()) map[static_cast<Data::ItemType>(k.AsInt32())] = ReadText(e);
         d.dictItemEquip = std::move(map);
       }},
      {"lstCategoryUnlock",
       [](PlayerData& d, const MsgValue& v) {
         if (v.IsNil()) return d.lstCategoryUnlock.reset();
         std::vector<std::string> ids;
         for (const MsgValue& e : v.AsArray())
           if (!e.IsNil()) ids.emplace_back(e.AsString());
         d.lstCategoryUnlock = std::move(ids);
       }},
  };
  return readers;
}

}  // namespace

std::vector<uint8_t> SaveFileCodec::Encode(const PlayerData& d) {
  MsgPackWriter w;
  w.WriteMapHeader(18);
  w.WriteString("filename");
  WriteText(w, d.filename);
  w.WriteString("version");
  WriteText(w, d.version);
  w.WriteString("master_volume");
  w.WriteFloat(d.master_volume);
  w.WriteString("music_volume");
  w.WriteFloat(d.music_volume);
  w.WriteString("sfx_volume");
  w.WriteFloat(d.sfx_volume);
  w.WriteString("haptic_enable");
  w.WriteInt(d.haptic_enable);
  w.WriteString("vfx_enable");
  w.WriteInt(d.vfx_enable);
  w.WriteString("quality_setting");
  w.WriteInt(d.quality_setting);
  w.WriteString("firstTimeOpenApp");
  w.WriteInt(d.firstTimeOpenApp);
  w.WriteString("user_gem");
  w.WriteInt(d.user_gem);
  w.WriteString("user_coin");
  w.WriteInt(d.user_coin);
  w.WriteString("userInfo");
  WriteProfile(w, d.userInfo.get());

  w.WriteString("lstFashionUnlock");
  WriteArrayOrNil(w, d.lstFashionUnlock, [&](const auto& f) { WriteFashion(w, f.get()); });
  w.WriteString("lstItemUnlock");
  WriteArrayOrNil(w, d.lstItemUnlock, [&](const auto& id) { id ? w.WriteString(*id) : w.WriteNil(); });
  w.WriteString("userDefensiveData");
  WriteMapOrNil(w, d.userDefensiveData, [&](const auto& id, int32_t count) {
    w.WriteString(id);
    w.WriteInt(count);
  });
  w.WriteString("dictSlotBot");
  WriteMapOrNil(w, d.dictSlotBot, [&](const auto& slot, const auto& bot) {
    w.WriteString(slot);
    bot ? w.WriteString(*bot) : w.WriteNil();
  });
  w.WriteString("dictItemEquip");
  WriteMapOrNil(w, d.dictItemEquip, [&](Data::ItemType type, const auto& id) {
    w.WriteInt(static_cast<int32_t>(type));
    WriteText(w, id);
  });
  w.WriteString("lstCategoryUnlock");
  WriteArrayOrNil(w, d.lstCategoryUnlock, [&](const auto& id) { w.WriteString(id); });
  return w.TakeBytes();
}

std::shared_ptr<PlayerData> SaveFileCodec::FromValue(const MsgValue& value) {
  if (value.IsNil()) return nullptr;
  auto data = std::make_shared<PlayerData>();
  const auto& readers = FieldReaders();
  for (const auto& [key, field] : value.AsMap()) {
    if (key.GetKind() != MsgValue::Kind::Str) continue;
    auto it = readers.find(key.AsString());
    if (it != readers.end()) it->second(*data, field);
  }
  return data;
}

std::shared_ptr<PlayerData> SaveFileCodec::Decode(std::span<const uint8_t> bytes) {
  return FromValue(Platform::Serial::MsgPackReader::Decode(bytes));
}

}  // namespace Ombrel
