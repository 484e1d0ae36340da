#include "platform/engine/PlayerPrefs.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "platform/engine/Application.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {

using Value = std::variant<std::string, int, float>;

struct Store {
  std::string loadedFrom;
  bool loaded = false;
  bool dirty = false;
  std::map<std::string, Value> values;
};

Store& store() {
  static Store s;
  return s;
}

void LoadFrom(const std::string& path) {
  Store& s = store();
  s.values.clear();
  s.loadedFrom = path;
  s.loaded = true;
  s.dirty = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto doc = nlohmann::json::parse(text.str());
    for (auto& [key, entry] : doc.items()) {
      const std::string& type = entry.at("type").get_ref<const std::string&>();
      if (type == "string")
        s.values[key] = entry.at("value").get<std::string>();
      else if (type == "int")
        s.values[key] = entry.at("value").get<int>();
      else if (type == "float")
        s.values[key] = entry.at("value").get<float>();
    }
  } catch (const std::exception& e) {
    s.values.clear();
    Log::Warning("Preferences file '" + path + "' is unreadable and was ignored: " + e.what());
  }
}

Store& Loaded() {
  std::string path = PlayerPrefs::FilePath();
  if (!store().loaded || store().loadedFrom != path) LoadFrom(path);
  return store();
}

template <class T>
std::optional<T> TryGet(const std::string& key) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  if (it == v.end()) return std::nullopt;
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

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = Loaded();
  if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = Loaded();
  s.values.clear();
  s.dirty = true;
}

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
    FileSystem::WriteAtomically(s.loadedFrom, doc.dump(1));
  } catch (const std::exception& e) {
    Log::Error(std::string("Preferences could not be written: ") + e.what());
    return;
  }
  s.dirty = false;
}

void PlayerPrefs::Reload() { store().loaded = false; }

}  // namespace Platform
