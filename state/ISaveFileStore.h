#pragma once
// Where PlayerData's load and save entry points read and write save files. File names passed here carry the
// extension (".ombrel"). The save-file code installs its store with Set at start; until then (and in tests that
// want no disk) a store that holds nothing is current: every load answers none, so the game starts a new one, and
// writes are dropped. Set(nullptr) goes back to that store. The store is not owned: whoever sets one keeps it alive
// and clears it before it goes away. Main thread only.
#include <memory>
#include <string>
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class PlayerData;

class ISaveFileStore : public Platform::ServiceSlot<ISaveFileStore> {
 public:
  virtual ~ISaveFileStore() = default;

  virtual std::shared_ptr<PlayerData> LoadFile(const std::string& fileName) = 0;  // none when missing or unreadable
  virtual void SaveFile(const std::string& fileName, const PlayerData& data) = 0;
  virtual bool DoesFileExist(const std::string& fileName) = 0;
  virtual void DeleteFile(const std::string& fileName) = 0;
  // Not empty, not only white space, and without the file system's invalid characters (NUL and '/').
  virtual bool IsValidFilename(const std::string& fileName) const;

  static ISaveFileStore& Fallback();
};

}  // namespace Ombrel
