/*
 * Passes each store call on to the static SaveTool method of the same name and keeps no state
 * itself, so name checks, logging and the record of unreadable files stay in SaveTool.
 */
#include "state/SaveToolStore.h"

#include "state/SaveTool.h"

namespace Ombrel {

std::shared_ptr<PlayerData> SaveToolStore::LoadFile(const std::string& fileName) { return SaveTool::LoadFile(fileName); }
void SaveToolStore::SaveFile(const std::string& fileName, const PlayerData& data) { SaveTool::SaveFile(fileName, data); }
bool SaveToolStore::DoesFileExist(const std::string& fileName) { return SaveTool::DoesFileExist(fileName); }
void SaveToolStore::DeleteFile(const std::string& fileName) { SaveTool::DeleteFile(fileName); }

}  // namespace Ombrel
