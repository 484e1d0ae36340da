/*
 * Works out the data folder afresh on each call, so a changed override or environment variable
 * counts from the next lookup.
 */
#include "platform/content/ContentLocation.h"

#include <cstdlib>

#ifndef HM_CONTENT_DIR
#define HM_CONTENT_DIR "content"
#endif

namespace Platform {

namespace {
std::string& overrideDirectory() {
  static std::string directory;
  return directory;
}
}  // namespace

std::string ContentLocation::Directory() {
  if (!overrideDirectory().empty()) return overrideDirectory();
  const char* env = std::getenv("HOARDMANIA_CONTENT");
  // A variable that is set but empty counts as unset.
  if (env != nullptr && *env != '\0') return env;
  return HM_CONTENT_DIR;
}

void ContentLocation::SetDirectory(const std::string& directory) { overrideDirectory() = directory; }

std::string ContentLocation::PathOf(const std::string& fileName) {
  std::string dir = Directory();
  // Both "data" and "data/" give "data/bots.json".
  if (dir.empty() || dir.back() == '/') return dir + fileName;
  return dir + "/" + fileName;
}

}  // namespace Platform
