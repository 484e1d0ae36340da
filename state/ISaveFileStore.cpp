#include "state/ISaveFileStore.h"

#include "state/PlayerData.h"
#include "state/SaveTool.h"

namespace Ombrel {

namespace {

class EmptySaveFileStore : public ISaveFileStore {
 public:
  std::shared_ptr<PlayerData> LoadFile(const std::string&) override { return nullptr; }
  void SaveFile(const std::string&, const PlayerData&) override {}
  bool DoesFileExist(const std::string&) override { return false; }
  void DeleteFile(const std::string&) override {}
};

ISaveFileStore*& installed() {
  static ISaveFileStore* store = nullptr;
  return store;
}

}  // namespace

bool ISaveFileStore::IsValidFilename(const std::string& fileName) const { return SaveTool::IsValidFilename(fileName); }

ISaveFileStore& ISaveFileStore::Current() {
  static EmptySaveFileStore empty;
  return installed() != nullptr ? *installed() : empty;
}

void ISaveFileStore::Set(ISaveFileStore* store) { installed() = store; }

}  // namespace Ombrel
