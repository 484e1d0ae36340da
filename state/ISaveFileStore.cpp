/*
 * Supplies the default store, which keeps nothing: a file just saved still does not exist and
 * loads as null.
 */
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


}  // namespace

// The name rule sits in the base class, so stores share SaveTool's check unless they override it.
bool ISaveFileStore::IsValidFilename(const std::string& fileName) const { return SaveTool::IsValidFilename(fileName); }

ISaveFileStore& ISaveFileStore::Fallback() {
  static EmptySaveFileStore empty;
  return empty;
}

}  // namespace Ombrel
