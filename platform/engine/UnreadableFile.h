#pragma once
// Before a file that could not be read is replaced, its bytes are kept beside it so what it held can still be
// recovered: "<path>.bad" is the newest copy, earlier ones move to ".bad.1" and ".bad.2", and only a fourth pushes the
// oldest out. An empty or missing file keeps nothing. Failures throw as FileSystem's writes do.
#include <string>

namespace Platform {

class UnreadableFile {
 public:
  static void KeepCopy(const std::string& path);
};

}  // namespace Platform
