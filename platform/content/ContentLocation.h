#pragma once
// Where the game's data files live. Looked up in this order: a folder set with SetDirectory (tests, installed
// builds), the environment variable HOARDMANIA_CONTENT, then the source tree's content folder the build was made
// from. Nothing here checks that the folder exists; reading a file from it reports a missing file.
#include <string>

namespace Platform {

class ContentLocation {
 public:
  static std::string Directory();
  static void SetDirectory(const std::string& directory);  // empty: back to the environment or the build default
  static std::string PathOf(const std::string& fileName);
};

}  // namespace Platform
