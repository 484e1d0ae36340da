#include "platform/content/TextAsset.h"

#include <fstream>
#include <sstream>

namespace Platform {

std::optional<std::string> TextAsset::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": file is missing or cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = path + ": read failed";
    return std::nullopt;
  }
  error.clear();
  return text.str();
}

}  // namespace Platform
