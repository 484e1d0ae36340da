#pragma once
// Save files in the persistent data folder. File names passed here carry the extension. Writes are crash-safe (a
// temporary file renamed over the old one). Before the first save replaces a file that could not be read this run,
// the unreadable file is kept beside it as "<name>.bad" (earlier ones move to ".bad.1" and ".bad.2"), so the player's
// progress can still be recovered; an old-format file is kept once as "<name>.legacy" before it is rewritten as
// MessagePack. A save name that turns out to be a folder is reported once a run, saying so; names read from the
// preferences or the disk are logged escaped (LogText). Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace Ombrel {

class PlayerData;

class SaveTool {
 public:
  static void SaveFile(const std::string& fileName, const PlayerData& data);
  static std::shared_ptr<PlayerData> LoadFile(const std::string& fileName);
  static bool DoesFileExist(const std::string& fileName);
  static bool IsValidFilename(const std::string& fileName);
  static void DeleteFile(const std::string& fileName);
  static std::vector<std::string> GetAllSave(const std::string& extension);

  // Makes PlayerData read and write through this tool.
  static void Install();
  // Forgets which files failed to load and which names were reported as folders (a new run, in tests).
  static void ResetRunState();

  static std::string PathOf(const std::string& fileName);
};

}  // namespace Ombrel
