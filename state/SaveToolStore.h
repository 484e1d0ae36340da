#pragma once
// The disk-backed save store that PlayerData uses once SaveTool::Install has run.
#include "state/ISaveFileStore.h"

namespace Ombrel {

class SaveToolStore : public ISaveFileStore {
 public:
  std::shared_ptr<PlayerData> LoadFile(const std::string& fileName) override;
  void SaveFile(const std::string& fileName, const PlayerData& data) override;
  bool DoesFileExist(const std::string& fileName) override;
  void DeleteFile(const std::string& fileName) override;
};

}  // namespace Ombrel
