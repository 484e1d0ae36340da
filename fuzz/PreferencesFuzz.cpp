// The preferences file: any bytes read as a set of entries (bad ones skipped), and every read afterwards is safe.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  static const bool ready = [] {
    Platform::Application::SetPersistentDataPath(Fuzz::ScratchDir());
    return true;
  }();
  (void)ready;
  Fuzz::WriteFile(Platform::PlayerPrefs::FilePath(), data, size);
  Platform::PlayerPrefs::Reload();
  for (const char* key : {"last_save_survival", "count", "volume", "k"}) {
    Platform::PlayerPrefs::GetString(key);
    Platform::PlayerPrefs::GetInt(key);
    Platform::PlayerPrefs::GetFloat(key);
  }
  return 0;
}
