#include "platform/content/DataIssue.h"

namespace Platform {

std::string DataIssue::Describe() const {
  std::string line = file.empty() ? std::string("<data>") : file;
  if (!entry.empty()) line += ": entry '" + entry + "'";
  if (!path.empty()) line += (entry.empty() ? ": " : " ") + std::string("at ") + path;
  return line + ": " + message;
}

}  // namespace Platform
