/*
 * Reads a file's bytes unchanged; success clears the error, so a reused string keeps no earlier
 * failure, and an empty file gives an empty text.
 */
#include "platform/content/TextAsset.h"

#include <fstream>
#include <sstream>

#include "platform/engine/LogText.h"

namespace Platform {

std::optional<std::string> TextAsset::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = LogText::Escape(path) + ": file is missing or cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = LogText::Escape(path) + ": read failed";
    return std::nullopt;
  }
  error.clear();
  return text.str();
}

}  // namespace Platform
