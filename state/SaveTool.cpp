#include "state/SaveTool.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "platform/engine/Application.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"
#include "platform/engine/UnreadableFile.h"
#include "state/LegacySaveReader.h"
#include "state/PlayerData.h"
#include "state/SaveFileCodec.h"
#include "state/SaveToolStore.h"

namespace Ombrel {

using Platform::FileSystem;
using Platform::Log;
using Platform::LogText;

namespace {

// Files whose load failed this run: their bytes are set aside before a save replaces them.
std::set<std::string>& unreadable() {
  static std::set<std::string> names;
  return names;
}

// Save names found to be folders this run; each is reported once, however often a save then fails on it.
std::set<std::string>& folders() {
  static std::set<std::string> names;
  return names;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

void ReportFolder(const std::string& fileName) {
  if (!folders().insert(fileName).second) return;
  Log::Error("[SaveTool] '" + LogText::Escape(fileName) +
             "' is a folder, not a save file: the game cannot be loaded from it or saved over it.");
}

void KeepCopy(const std::string& path, const std::string& suffix) {
  auto bytes = FileSystem::ReadAll(path);
  if (!bytes || bytes->empty()) return;
  FileSystem::WriteAtomically(path + suffix, *bytes);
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

// Besides what the file system refuses (NUL and "/"), a name with a control character or a backslash, or one that
// starts with a dot, is refused: such a name would forge log lines, name a file no one can see or type, or climb out
// of the folder.
bool SaveTool::IsValidFilename(const std::string& fileName) {
  bool blank = std::all_of(fileName.begin(), fileName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank || fileName.front() == '.') return false;
  return std::none_of(fileName.begin(), fileName.end(),
                      [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; });
}

bool SaveTool::DoesFileExist(const std::string& fileName) {
  return IsValidFilename(fileName) && FileSystem::Exists(PathOf(fileName));
}

void SaveTool::SaveFile(const std::string& fileName, const PlayerData& data) {
  if (!IsValidFilename(fileName)) {
    Log::Error("[SaveTool] Invalid filename provided: '" + LogText::Escape(fileName) + "'. Save operation aborted.");
    return;
  }
  try {
    std::vector<uint8_t> bytes = SaveFileCodec::Encode(data);
    const std::string path = PathOf(fileName);
    if (unreadable().count(fileName) > 0) {
      Platform::UnreadableFile::KeepCopy(path);
      unreadable().erase(fileName);
    }
    FileSystem::WriteAtomically(path, bytes);
    Log::Info("[SaveTool] Saved: '" + LogText::Escape(fileName) + "' (" + std::to_string(bytes.size()) + " bytes)");
  } catch (const std::exception& e) {
    // The write is still tried and counted as failed when the name is a folder, so the run reports it; the log says
    // what is in the way once instead of the rename's error on every save.
    if (IsFolder(PathOf(fileName))) {
      ReportFolder(fileName);
      return;
    }
    Log::Error(std::string("[SaveTool] Error Saving: ") + e.what());
  }
}

std::shared_ptr<PlayerData> SaveTool::LoadFile(const std::string& fileName) {
  const std::string path = PathOf(fileName);
  if (IsValidFilename(fileName) && IsFolder(path)) {
    ReportFolder(fileName);
    return nullptr;
  }
  if (!DoesFileExist(fileName)) {
    Log::Warning("[SaveTool] File '" + LogText::Escape(fileName) + "' not found or invalid filename. Returning null.");
    return nullptr;
  }
  auto bytes = FileSystem::ReadAll(path);
  if (!bytes) {
    Log::Error("[SaveTool] File '" + LogText::Escape(fileName) + "' could not be read");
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
    Log::Warning("[SaveTool] Attempted to delete '" + LogText::Escape(fileName) + "', but it does not exist.");
    return;
  }
  FileSystem::Remove(PathOf(fileName));
  unreadable().erase(fileName);
  Log::Info("[SaveTool] Deleted '" + LogText::Escape(fileName) + "'.");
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

void SaveTool::ResetRunState() {
  unreadable().clear();
  folders().clear();
}

}  // namespace Ombrel
