#include "state/ISaveFileStore.h"

#include <algorithm>
#include <cctype>

#include "state/PlayerData.h"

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

bool ISaveFileStore::IsValidFilename(const std::string& fileName) const {
  bool blank = std::all_of(fileName.begin(), fileName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) return false;
  return fileName.find('\0') == std::string::npos && fileName.find('/') == std::string::npos;
}

ISaveFileStore& ISaveFileStore::Current() {
  static EmptySaveFileStore empty;
  return installed() != nullptr ? *installed() : empty;
}

void ISaveFileStore::Set(ISaveFileStore* store) { installed() = store; }

}  // namespace Ombrel
