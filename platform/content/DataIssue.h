#pragma once
// One problem found in a data file: which file, which entry (the id of the list element it sits in, when it has
// one), the field path inside the file ("bots[3].rarityType") and what is wrong. Describe() gives the log line.
#include <string>

namespace Platform {

struct DataIssue {
  std::string file;
  std::string path;
  std::string entry;
  std::string message;

  std::string Describe() const;
};

}  // namespace Platform
