#pragma once
// Sees each step FileSystem takes on the disk, once the step has succeeded, in the order the steps were made and on
// the thread that made them. A test installs one to replay a power cut after any step; none is installed otherwise.
// A recorder must not write files through FileSystem itself.
#include <cstdint>
#include <span>
#include <string>

namespace Platform {

class IFileRecorder {
 public:
  virtual ~IFileRecorder() = default;
  // The file now exists and is empty (a new file, or an old one cut to nothing).
  virtual void Created(const std::string& path) = 0;
  virtual void Wrote(const std::string& path, uint64_t offset, std::span<const uint8_t> bytes) = 0;
  // Everything written to the file so far is on the disk (its name in the folder may not be yet).
  virtual void Flushed(const std::string& path) = 0;
  virtual void Renamed(const std::string& from, const std::string& to) = 0;
  virtual void Removed(const std::string& path) = 0;
  // Every earlier create, rename and remove in the folder is on the disk.
  virtual void FolderFlushed(const std::string& folder) = 0;
};

}  // namespace Platform
