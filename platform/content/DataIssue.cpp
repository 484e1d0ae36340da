#include "platform/content/DataIssue.h"

#include "platform/engine/LogText.h"

namespace Platform {

// The file, entry and path come from the file itself (an entry's id, its keys); the message escapes its own pieces.
std::string DataIssue::Describe() const {
  std::string line = file.empty() ? std::string("<data>") : LogText::Escape(file);
  if (!entry.empty()) line += ": entry '" + LogText::Escape(entry) + "'";
  if (!path.empty()) line += (entry.empty() ? ": " : " ") + std::string("at ") + LogText::Escape(path);
  return line + ": " + message;
}

}  // namespace Platform
