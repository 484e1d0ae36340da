#include "state/SaveTool.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "platform/engine/Application.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "state/LegacySaveReader.h"
#include "state/PlayerData.h"
#include "state/SaveFileCodec.h"
#include "state/SaveToolStore.h"

namespace Ombrel {

using Platform::FileSystem;
using Platform::Log;

namespace {

// Files whose load failed this run: their bytes are set aside before a save replaces them.
std::set<std::string>& unreadable() {
  static std::set<std::string> names;
  return names;
}

void KeepCopy(const std::string& path, const std::string& suffix) {
  auto bytes = FileSystem::ReadAll(path);
  if (!bytes || bytes->empty()) return;
  FileSystem::WriteAtomically(path + suffix, *bytes);
}

// Earlier unreadable files are kept too: ".bad" is the newest, then ".bad.1" and ".bad.2"; only a fourth pushes the
// oldest out.
void KeepUnreadableCopy(const std::string& path) {
  auto bytes = FileSystem::ReadAll(path);
  if (!bytes || bytes->empty()) return;
  const std::string bad = path + ".bad";
  std::error_code ec;
  if (FileSystem::Exists(bad + ".1")) std::filesystem::rename(bad + ".1", bad + ".2", ec);
  if (FileSystem::Exists(bad)) std::filesystem::rename(bad, bad + ".1", ec);
  FileSystem::WriteAtomically(bad, *bytes);
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  if (end.size() > text.size()) return false;
  return std::equal(end.rbegin(), end.rend(), text.rbegin(), [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

}  // namespace

std::string SaveTool::PathOf(const std::string& fileName) {
  return Platform::Application::persistentDataPath() + "/" + fileName;
}

bool SaveTool::IsValidFilename(const std::string& fileName) {
  bool blank = std::all_of(fileName.begin(), fileName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) return false;
  return fileName.find('\0') == std::string::npos && fileName.find('/') == std::string::npos;
}

bool SaveTool::DoesFileExist(const std::string& fileName) {
  return IsValidFilename(fileName) && FileSystem::Exists(PathOf(fileName));
}

void SaveTool::SaveFile(const std::string& fileName, const PlayerData& data) {
  if (!IsValidFilename(fileName)) {
    Log::Error("[SaveTool] Invalid filename provided: '" + fileName + "'. Save operation aborted.");
    return;
  }
  try {
    std::vector<uint8_t> bytes = SaveFileCodec::Encode(data);
    const std::string path = PathOf(fileName);
    if (unreadable().count(fileName) > 0) {
      KeepUnreadableCopy(path);
      unreadable().erase(fileName);
    }
    FileSystem::WriteAtomically(path, bytes);
    Log::Info("[SaveTool] Saved: '" + fileName + "' (" + std::to_string(bytes.size()) + " bytes)");
  } catch (const std::exception& e) {
    Log::Error(std::string("[SaveTool] Error Saving: ") + e.what());
  }
}

std::shared_ptr<PlayerData> SaveTool::LoadFile(const std::string& fileName) {
  const std::string path = PathOf(fileName);
  if (!DoesFileExist(fileName)) {
    Log::Warning("[SaveTool] File '" + fileName + "' not found or invalid filename. Returning null.");
    return nullptr;
  }
  auto bytes = FileSystem::ReadAll(path);
  if (!bytes) {
    Log::Error("[SaveTool] File '" + fileName + "' could not be read");
    unreadable().insert(fileName);
    return nullptr;
  }
  try {
    auto data = SaveFileCodec::Decode(*bytes);
    Log::Info("[SaveTool] Loaded MessagePack save");
    return data;
  } catch (const std::exception& e) {
    Log::Warning(std::string("[SaveTool] MessagePack load failed, trying the legacy format: ") + e.what());
  }
  try {
    auto data = LegacySaveReader::Read(*bytes);
    Log::Info("[SaveTool] Loaded legacy save");
    try {
      KeepCopy(path, ".legacy");
    } catch (const std::exception& e) {
      // Without the copy the rewrite would be the only record left; keep the old file as it is.
      Log::Error(std::string("[SaveTool] Error Saving: ") + e.what());
      return data;
    }
    SaveFile(fileName, *data);
    Log::Info("[SaveTool] Re-saved in MessagePack format");
    return data;
  } catch (const std::exception& e) {
    Log::Error(std::string("[SaveTool] Legacy load failed: ") + e.what());
  }
  unreadable().insert(fileName);
  return nullptr;
}

void SaveTool::DeleteFile(const std::string& fileName) {
  if (!DoesFileExist(fileName)) {
    Log::Warning("[SaveTool] Attempted to delete '" + fileName + "', but it does not exist.");
    return;
  }
  FileSystem::Remove(PathOf(fileName));
  unreadable().erase(fileName);
  Log::Info("[SaveTool] Deleted '" + fileName + "'.");
}

std::vector<std::string> SaveTool::GetAllSave(const std::string& extension) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Platform::Application::persistentDataPath(), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (!extension.empty() && !EndsWithIgnoringCase(name, extension)) continue;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  Log::Info("[SaveTool] Found " + std::to_string(names.size()) + " save files with extension '" + extension + "'.");
  return names;
}

void SaveTool::Install() {
  static SaveToolStore store;
  ISaveFileStore::Set(&store);
}

void SaveTool::ResetRunState() { unreadable().clear(); }

}  // namespace Ombrel
