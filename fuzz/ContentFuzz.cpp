// The content loader on a broken bots.json or items.json (the first byte picks which; the other files are missing):
// it never throws and never crashes, whatever the text.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "state/GameContentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Fuzz::Quiet();
  const std::string dir = Fuzz::ScratchDir() + "/content";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Fuzz::WriteFile(dir + ((data[0] & 1) ? "/items.json" : "/bots.json"), data + 1, size - 1);
  auto content = Ombrel::GameContentLoader::Load(dir);
  return content ? 0 : 0;
}
