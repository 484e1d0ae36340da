/*
 * Reads the file's bytes, shifts the earlier copies along and writes the bytes as the newest copy.
 */
#include "platform/engine/UnreadableFile.h"

#include <filesystem>

#include "platform/engine/FileSystem.h"

namespace Platform {

void UnreadableFile::KeepCopy(const std::string& path) {
  auto bytes = FileSystem::ReadAll(path);
  if (!bytes || bytes->empty()) return;
  const std::string bad = path + ".bad";
  std::error_code ec;
  // The older copy moves first, or the next rename would overwrite it.
  if (FileSystem::Exists(bad + ".1")) std::filesystem::rename(bad + ".1", bad + ".2", ec);
  if (FileSystem::Exists(bad)) std::filesystem::rename(bad, bad + ".1", ec);
  FileSystem::WriteAtomically(bad, *bytes);
}

}  // namespace Platform
