#pragma once
// A read-only view of one value inside a loaded data document (see DataDocument), aware of where it sits: the file,
// the field path from the root ("bots[3].cost") and the entry it belongs to (the "id" of the closest enclosing
// list element that has one). Typed getters never throw: a missing field gives the fallback silently, a value of the
// wrong type or out of range gives the fallback and records an issue on the document, so one pass over a file
// reports every problem in it. Require() records a missing field as an issue. Views stay valid while any view or the
// document is alive. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct DocumentState;

struct EnumName {
  std::string_view name;
  int value;
};

class DataNode {
 public:
  DataNode() = default;

  bool exists() const { return value_ != nullptr; }  // present in the file (an explicit null counts)
  bool isNull() const;
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  const std::string& path() const { return path_; }
  const std::string& entry() const { return entry_; }
  std::string file() const;

  DataNode operator[](const std::string& key) const;
  // List elements in file order; a present value that is not a list is reported and gives none.
  std::vector<DataNode> Elements() const;
  // Object keys in file order; a present value that is not an object is reported and gives none.
  std::vector<std::string> Keys() const;

  const DataNode& Require() const;  // reports "missing required field" when absent

  std::string String(const std::string& fallback = "") const;
  int64_t Int64(int64_t fallback = 0) const;
  int32_t Int32(int32_t fallback = 0) const;
  float Float(float fallback = 0.0f) const;
  bool Bool(bool fallback = false) const;
  // A name from the table (exact match); anything else is reported with the accepted names.
  int Enum(std::span<const EnumName> names, int fallback) const;
  // A list of texts; elements that are not texts are reported and skipped.
  std::vector<std::string> Strings() const;

  void Report(const std::string& message) const;

 private:
  friend class DataDocument;
  DataNode(std::shared_ptr<DocumentState> doc, const void* value, std::string path, std::string entry);
  void ReportType(const char* expected) const;
  DataNode Missing(std::string path) const;

  std::shared_ptr<DocumentState> doc_;
  const void* value_ = nullptr;
  std::string path_;
  std::string entry_;
};

}  // namespace Platform
