#pragma once
// A plain text data file read whole (the rival names, for one). A missing or unreadable file gives no text and
// fills `error` with the reason; nothing is thrown.
#include <optional>
#include <string>

namespace Platform {

class TextAsset {
 public:
  static std::optional<std::string> Load(const std::string& path, std::string& error);
};

}  // namespace Platform
