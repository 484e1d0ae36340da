#pragma once
// Records the file steps taken in one folder and tells every folder a power cut after any number of those steps could
// leave behind. The disk it stands for keeps only what was flushed, and loses the rest in every way it is allowed to:
// - the folder's creates, renames and removes since its last flush are kept in the order they were made, so a cut
//   keeps the first few of them (none, some or all) and loses the rest;
// - each write or emptying of a file since that file's last flush is, on its own, kept, lost, zero-filled (its length
//   kept, its bytes not) or cut (its first bytes kept, the rest lost or zero-filled).
// Installs itself as the file layer's recorder while it lives; the folder's files when it starts count as flushed.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/IFileRecorder.h"

namespace TestSupport {

class PowerCutRecorder : public Platform::IFileRecorder {
 public:
  using Files = std::map<std::string, std::vector<uint8_t>>;  // name in the folder -> bytes
  enum class Kind { Create, Write, Flush, Rename, Remove, FolderFlush };
  struct Step {
    Kind kind = Kind::Create;
    std::string name;  // the file (or, for a rename, the old name); empty for a folder flush
    std::string to;    // a rename's new name
    uint64_t offset = 0;
    std::vector<uint8_t> bytes;
  };
  struct Cut {
    Files files;
    std::string how;  // which step it followed and what it lost, for failure messages
  };

  explicit PowerCutRecorder(std::string folder);
  ~PowerCutRecorder() override;
  PowerCutRecorder(const PowerCutRecorder&) = delete;
  PowerCutRecorder& operator=(const PowerCutRecorder&) = delete;

  void Stop();  // sees no later steps
  const std::vector<Step>& steps() const { return steps_; }
  // Why the steps cannot stand for one durable write of the folder, or "": a step outside it, a last step that is
  // not a folder flush (the write returned before it was on the disk), or steps that do not lead to what is in it now
  // (one went unrecorded).
  std::string Unsound() const;
  // Every different folder a power cut right after the first `count` steps can leave.
  std::vector<Cut> CutsAfter(size_t count) const;
  struct Sweep {
    size_t folders = 0;
    std::vector<std::string> faults;  // "<how>: <fault>"
    std::string Summary() const;      // how many are wrong, and the first
  };
  // Asks `fault` what is wrong with each folder a power cut after any number of steps can leave (told whether every
  // step had been taken by then; "" when nothing is) and collects the answers.
  Sweep Check(const std::function<std::string(const Cut&, bool afterAllSteps)>& fault) const;
  // The folder as the steps left it when nothing is lost.
  Files Kept() const;

  static Files ReadFolder(const std::string& folder);
  static void WriteFolder(const Files& files, const std::string& folder);  // an empty folder holding just `files`

  void Created(const std::string& path) override;
  void Wrote(const std::string& path, uint64_t offset, std::span<const uint8_t> bytes) override;
  void Flushed(const std::string& path) override;
  void Renamed(const std::string& from, const std::string& to) override;
  void Removed(const std::string& path) override;
  void FolderFlushed(const std::string& folder) override;

 private:
  bool InFolder(const std::string& path, std::string* name = nullptr);

  std::string folder_;
  Files start_;
  std::vector<Step> steps_;
  int stepsElsewhere_ = 0;
  bool recording_ = true;
};

}  // namespace TestSupport
