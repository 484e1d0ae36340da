/*
 * Serves preferences from one in-memory store shared by the whole process and backed by a JSON
 * file. Getters and setters go through Loaded, which reads the file on first use, after Reload, or
 * when the path has changed. Setters alter only memory and mark it dirty; Save turns the whole map
 * back into JSON and clears the mark once the write succeeds. Each entry carries its type beside
 * its value, so an int 1 and a float 1.0 stay distinct across runs.
 */
#include "platform/engine/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/engine/UnreadableFile.h"

namespace Platform {

namespace {

using Value = std::variant<std::string, int, float>;

struct Store {
  std::string loadedFrom;
  bool loaded = false;
  bool dirty = false;
  bool readInPart = false;  // the file, or some entry of it, could not be read: it is kept before it is replaced
  std::map<std::string, Value> values;
};

Store& store() {
  static Store s;
  return s;
}

// One stored entry, or none when it is not of a shape this store writes (its key then reads as unset).
std::optional<Value> ReadEntry(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto type = entry.find("type");
  const auto value = entry.find("value");
  if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
  const std::string& name = type->get_ref<const std::string&>();
  if (name == "string" && value->is_string()) return value->get<std::string>();
  if (name == "int" && value->is_number_integer()) {
    // The parser holds non-negative integers as unsigned 64-bit. They are compared unsigned
    // because 18446744073709551615 read as signed would turn into -1 and pass the range check.
    if (value->is_number_unsigned()) {
      const auto u = value->get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return static_cast<int>(u);
    }
    const auto i = value->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
  }
  if (name == "int" && value->is_number_float()) {
    // A whole number written as a float by another writer is taken; anything a 32-bit integer cannot hold is not.
    const double d = value->get<double>();
    // 5.0 passes and becomes 5, while 5.5 fails the trunc test. The range check must come before
    // the cast, which is undefined for values an int cannot hold.
    if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(d);
  }
  // Whole numbers are accepted too, so 3 reads as 3.0. 1e39 is finite as a double but beyond a
  // float, so it is refused.
  if (name == "float" && value->is_number()) {
    const double d = value->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
  }
  return std::nullopt;
}

void LoadFrom(const std::string& path) {
  Store& s = store();
  s.values.clear();
  s.loadedFrom = path;
  s.loaded = true;
  s.dirty = false;
  s.readInPart = false;
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened counts as loaded and empty, with no warning and nothing to keep.
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc;
  const std::string kept = "; it is kept as '" + LogText::Escape(path) + ".bad' when the preferences are next saved";
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const std::exception& e) {
    s.readInPart = true;
    Log::Warning("Preferences file '" + LogText::Escape(path) + "' is unreadable and was ignored" + kept + ": " +
                 LogText::Escape(e.what()));
    return;
  }
  if (!doc.is_object()) {
    s.readInPart = true;
    Log::Warning("Preferences file '" + LogText::Escape(path) + "' holds no table of entries and was ignored" + kept);
    return;
  }
  for (const auto& [key, entry] : doc.items()) {
    // One bad entry costs only its own key; the rest still load.
    if (auto value = ReadEntry(entry)) {
      s.values[key] = std::move(*value);
      continue;
    }
    s.readInPart = true;
    Log::Warning("Preferences entry '" + LogText::Escape(key) + "' in '" + LogText::Escape(path) +
                 "' is unreadable and was skipped" + kept + ": " + LogText::Escape(entry.dump()));
  }
}

Store& Loaded() {
  std::string path = PlayerPrefs::FilePath();
  // A changed path triggers a fresh load, which drops values set under the old path and not yet
  // saved.
  if (!store().loaded || store().loadedFrom != path) LoadFrom(path);
  return store();
}

template <class T>
std::optional<T> TryGet(const std::string& key) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  if (it == v.end()) return std::nullopt;
  // The type must match exactly: a 3 stored with SetInt reads as unset through TryGetFloat, so
  // GetFloat returns its fallback even though HasKey is true.
  if (const T* p = std::get_if<T>(&it->second)) return *p;
  return std::nullopt;
}

void Set(const std::string& key, Value value) {
  Store& s = Loaded();
  s.values[key] = std::move(value);
  s.dirty = true;
}

}  // namespace

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/prefs.json"; }

std::optional<std::string> PlayerPrefs::TryGetString(const std::string& key) { return TryGet<std::string>(key); }
std::optional<int> PlayerPrefs::TryGetInt(const std::string& key) { return TryGet<int>(key); }
std::optional<float> PlayerPrefs::TryGetFloat(const std::string& key) { return TryGet<float>(key); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return TryGetString(key).value_or(fallback);
}
int PlayerPrefs::GetInt(const std::string& key, int fallback) { return TryGetInt(key).value_or(fallback); }
float PlayerPrefs::GetFloat(const std::string& key, float fallback) { return TryGetFloat(key).value_or(fallback); }
bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }

// Asks the store directly, so checking never loads the file; before a load there is nothing
// unsaved to report.
bool PlayerPrefs::dirty() { return store().loaded && store().dirty; }

void PlayerPrefs::Save() {
  Store& s = Loaded();
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : s.values) {
    if (const auto* str = std::get_if<std::string>(&value))
      doc[key] = {{"type", "string"}, {"value", *str}};
    else if (const auto* i = std::get_if<int>(&value))
      doc[key] = {{"type", "int"}, {"value", *i}};
    else
      doc[key] = {{"type", "float"}, {"value", std::get<float>(value)}};
  }
  try {
    // The copy comes first, while the old file is still there. If it throws, the write is skipped
    // and readInPart stays set, so the next Save tries again; once it has succeeded, a failed
    // write does not repeat it. Either failure leaves dirty set.
    if (s.readInPart) UnreadableFile::KeepCopy(s.loadedFrom);
    s.readInPart = false;
    FileSystem::WriteAtomically(s.loadedFrom, doc.dump(1));
  } catch (const std::exception& e) {
    Log::Error(std::string("Preferences could not be written: ") + e.what());
    return;
  }
  s.dirty = false;
}

// Only clears the flag: unsaved values are dropped at the next access, and dirty() is false until
// then.
void PlayerPrefs::Reload() { store().loaded = false; }

}  // namespace Platform
