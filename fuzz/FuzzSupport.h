#pragma once
// Shared by the fuzz harnesses: a quiet log, and a scratch folder in memory for the readers that take a file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/engine/Log.h"

namespace Fuzz {

inline void Quiet() {
  static bool done = false;
  if (done) return;
  done = true;
  Platform::Log::SetEchoToStderr(false);
}

inline std::string ScratchDir() {
  static const std::string dir = [] {
    const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string d = base + "/hm-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace Fuzz
