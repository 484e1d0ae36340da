#pragma once
// A JSON data file loaded whole. Loading never throws: a missing or unreadable file, or text that is not valid
// JSON, gives a document whose root is missing and one issue that says why (with the parser's line and column).
// Every issue later reported through a DataNode of this document is collected here in report order.
// Objects keep their keys in file order, which makes each new key cost a look through the keys before it; an object
// with more than kMaxObjectKeys keys fails the document (one issue) instead of taking minutes to parse.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/DataIssue.h"
#include "platform/content/DataNode.h"

namespace Platform {

class DataDocument {
 public:
  static constexpr std::size_t kMaxObjectKeys = 1024;

  static DataDocument LoadFile(const std::string& path);
  static DataDocument Parse(const std::string& text, const std::string& fileName);

  DataNode root() const;
  bool loaded() const;  // the file was read and is valid JSON
  const std::string& file() const;
  const std::vector<DataIssue>& issues() const;
  // Reports, as issues, every key of the file that no view has looked up so far (a misspelt or unknown field),
  // inside the values that were looked up and inside their lists; a reader calls it once it has read all it knows.
  void ReportUntakenKeys() const;

 private:
  DataDocument() = default;
  std::shared_ptr<DocumentState> state_;
};

}  // namespace Platform
