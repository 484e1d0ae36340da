#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// WriteAtomically(path, bytes, flushToDisk) takes these steps, in this order, and stops at the first that fails:
//   1. create "<path>.tmp" empty (an old one is cut to nothing);
//   2. write the bytes to it;
//   3. when flushing: flush the file, so its bytes are on the disk before any name points at them;
//   4. rename it over path;
//   5. when flushing: flush the folder, so the rename itself survives a power cut.
// A crash or power cut at any moment therefore leaves path holding the old bytes or the new ones, never a torn mix,
// and once a flushing call returns, a power cut cannot bring the old bytes back. Without flushing, the same holds for
// a crash of the process, not for a power cut. A failed step throws std::runtime_error with the reason (callers log
// it), after removing the temporary file when the rename has not taken it yet.
//
// A recorder (tests only) sees the steps above, and Remove, as they succeed; with none installed they cost nothing
// but a test of one pointer.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

class IFileRecorder;

class FileSystem {
 public:
  static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);  // none when it cannot be opened
  static void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes, bool flushToDisk = true);
  static void WriteAtomically(const std::string& path, const std::string& text, bool flushToDisk = true);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
  // How many WriteAtomically calls failed since the process started (callers log and go on; a runner reports it).
  static int FailedWrites();

  // Installs the recorder that sees every later step (none to stop); the caller keeps it alive until then.
  static void SetRecorder(IFileRecorder* recorder);
};

}  // namespace Platform
