// PlayerData: which save is current, and the load, new-game and save entry points over ISaveFileStore.
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "state/ISaveFileStore.h"
#include "state/PlayerData.h"
#include "state/PreferenceKey.h"

namespace Ombrel {

std::string PlayerData::file_loaded = PlayerData::kDefaultSaveName;
std::shared_ptr<PlayerData> PlayerData::player_data;

std::string PlayerData::GetLastSave() {
  std::string name = Platform::PlayerPrefs::GetString(Utils::PreferenceKey::LAST_SAVE, "");
  // A stored name that is not a valid file name would make every later save fail; read it as unset.
  if (name.empty() || !ISaveFileStore::Current().IsValidFilename(name)) return kDefaultSaveName;
  return name;
}

void PlayerData::SetLastSave(const std::string& name) {
  // A refused name leaves the earlier preference in place.
  if (!ISaveFileStore::Current().IsValidFilename(name)) return;
  Platform::PlayerPrefs::SetString(Utils::PreferenceKey::LAST_SAVE, name);
}

bool PlayerData::HasSave(const std::string& name) {
  ISaveFileStore& store = ISaveFileStore::Current();
  std::string file = name + extension;
  // Validity is tested first, so an invalid name never reaches the file lookup.
  return store.IsValidFilename(file) && store.DoesFileExist(file);
}

bool PlayerData::HasLastSave() { return HasSave(GetLastSave()); }

std::shared_ptr<PlayerData> PlayerData::LoadLast() { return AutoLoad(GetLastSave()); }

std::shared_ptr<PlayerData> PlayerData::AutoLoad(const std::string& name) {
  // A state already in memory wins whatever the name: asking for "b" while "a" is current returns
  // "a". Otherwise the file is tried, then a new game.
  if (!player_data) Load(name);
  if (!player_data) NewGame(name);
  return player_data;
}

std::shared_ptr<PlayerData> PlayerData::Load(const std::string& name) {
  // Returning the state in memory keeps its unsaved changes; reading the file again would discard
  // them.
  if (player_data && file_loaded == name) return player_data;
  // The result replaces the current state even when it is null, and AutoLoad tests for that null
  // to start a new game.
  player_data = ISaveFileStore::Current().LoadFile(name + extension);
  if (!player_data) return player_data;
  file_loaded = name;
  player_data->FixData();
  return player_data;
}

std::shared_ptr<PlayerData> PlayerData::NewGame() { return NewGame(GetLastSave()); }

std::shared_ptr<PlayerData> PlayerData::NewGame(const std::string& name) {
  file_loaded = name;
  // Nothing is written here; an existing file of that name stays as it is until the next Save.
  player_data = std::make_shared<PlayerData>(name);  // the constructor runs FixData
  return player_data;
}

void PlayerData::Save() {
  // Gives null for an object no shared_ptr owns, where shared_from_this would throw.
  std::shared_ptr<PlayerData> self = weak_from_this().lock();
  if (!self) {
    Platform::Log::Warning("PlayerData: a state that is not held as the current one cannot be saved");
    return;
  }
  Save(file_loaded, self);
}

void PlayerData::Save(const std::string& name, std::shared_ptr<PlayerData> data) {
  if (!data || name.empty()) return;
  // Name and version are stamped before the write so that the file carries them.
  data->filename = name;
  data->version = Platform::Application::version();
  player_data = data;
  file_loaded = name;
  ISaveFileStore::Current().SaveFile(name + extension, *data);
  SetLastSave(name);
}

void PlayerData::Delete(const std::string& name) {
  // The current state becomes a fresh one under the same name, so a pointer taken from Get earlier
  // must be fetched again.
  if (file_loaded == name) player_data = std::make_shared<PlayerData>(name);
  ISaveFileStore::Current().DeleteFile(name + extension);
}

void PlayerData::Unload() {
  player_data.reset();
  // The empty name makes Save do nothing for a state that is still held elsewhere.
  file_loaded = "";
}

bool PlayerData::IsLoaded() { return player_data != nullptr && !file_loaded.empty(); }

}  // namespace Ombrel
