#pragma once
// Whole-file reads and crash-safe whole-file writes. WriteAtomically writes a temporary file in the same folder,
// optionally flushes it to disk, then renames it over the target (and, when flushing, flushes the folder so the
// rename itself survives a power cut), so a crash at any moment leaves the old file or the new one, never a torn mix. Failures throw std::runtime_error with the reason; callers log them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

class FileSystem {
 public:
  static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);  // none when it cannot be opened
  static void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes, bool flushToDisk = true);
  static void WriteAtomically(const std::string& path, const std::string& text, bool flushToDisk = true);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
  // How many WriteAtomically calls failed since the process started (callers log and go on; a runner reports it).
  static int FailedWrites();
};

}  // namespace Platform
