#pragma once
// Key-value preferences kept in one small file ("prefs.json") in the persistent data folder. Every Set marks them
// dirty; Save writes them (a temporary file beside the old one, flushed, then renamed over it, so a crash leaves
// either the old or the new file, never a torn one). The engine saves dirty preferences at the end of each frame and
// at quit. An unreadable file is logged and read as empty, an unreadable entry is logged and skipped; either way the
// file is kept as "prefs.json.bad" (see UnreadableFile) before the next save replaces it. The Try getters tell
// "unset" from a stored value.
#include <optional>
#include <string>

namespace Platform {

class PlayerPrefs {
 public:
  static std::optional<std::string> TryGetString(const std::string& key);
  static std::optional<int> TryGetInt(const std::string& key);
  static std::optional<float> TryGetFloat(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static bool HasKey(const std::string& key);

  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);

  static void Save();
  static bool dirty();
  // Forgets what is in memory so the next read loads the file again (a restart, in tests).
  static void Reload();
  static std::string FilePath();
};

}  // namespace Platform
