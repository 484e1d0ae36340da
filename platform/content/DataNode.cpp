/*
 * Reads typed values through light views that hold a pointer into the shared JSON tree, a field
 * path and an entry label. Indexing and Elements make child views; a failed lookup gives a view
 * with no value that still knows its path, so chained lookups and Require can name the exact
 * field. Getters check presence, then type, then range, and file complaints in the document's
 * issue list.
 */
#include "platform/content/DataNode.h"

#include <cmath>
#include <limits>

#include "platform/content/DocumentState.h"
#include "platform/engine/LogText.h"

namespace Platform {

using Json = nlohmann::ordered_json;

namespace {
// Dereferences without a check, so callers test exists() first. The untyped pointer keeps the JSON
// library out of the public header.
const Json& J(const void* v) { return *static_cast<const Json*>(v); }

const char* KindOf(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::number_float: return "a decimal number";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    default: return "an unknown value";
  }
}

// The id of a list element, when it has one, names the entry in reports.
std::string EntryLabel(const Json& element) {
  if (!element.is_object()) return "";
  // The id wins over the name; an empty or non-text id falls through, so id "" with name "Rex"
  // gives "Rex".
  for (const char* key : {"id", "name"}) {
    auto it = element.find(key);
    if (it != element.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
      return it->get<std::string>();
  }
  return "";
}
}  // namespace

DataNode::DataNode(std::shared_ptr<DocumentState> doc, const void* value, std::string path, std::string entry)
    : doc_(std::move(doc)), value_(value), path_(std::move(path)), entry_(std::move(entry)) {}

std::string DataNode::file() const { return doc_ ? doc_->file : std::string(); }
bool DataNode::isNull() const { return exists() && J(value_).is_null(); }
bool DataNode::isObject() const { return exists() && J(value_).is_object(); }
bool DataNode::isArray() const { return exists() && J(value_).is_array(); }
bool DataNode::isString() const { return exists() && J(value_).is_string(); }

DataNode DataNode::Missing(std::string path) const { return DataNode(doc_, nullptr, std::move(path), entry_); }

DataNode DataNode::operator[](const std::string& key) const {
  std::string childPath = path_.empty() ? key : path_ + "." + key;
  if (!isObject()) return Missing(std::move(childPath));
  const Json& obj = J(value_);
  auto it = obj.find(key);
  if (it == obj.end()) return Missing(std::move(childPath));
  // Marks the value as known even if a getter later rejects its type, so it is not also reported
  // as an unknown key.
  doc_->taken.insert(&*it);
  return DataNode(doc_, &*it, std::move(childPath), entry_);
}

std::vector<DataNode> DataNode::Elements() const {
  std::vector<DataNode> out;
  // An explicit null reads as an empty list without an issue, whereas the scalar getters report it
  // as the wrong type.
  if (!exists() || isNull()) return out;
  if (!isArray()) {
    ReportType("a list");
    return out;
  }
  const Json& arr = J(value_);
  for (size_t i = 0; i < arr.size(); ++i) {
    std::string label = EntryLabel(arr[i]);
    // An element without a label of its own keeps the enclosing entry's.
    out.push_back(DataNode(doc_, &arr[i], path_ + "[" + std::to_string(i) + "]", label.empty() ? entry_ : label));
  }
  return out;
}

// Listing the keys does not mark their values as taken; looking each one up does.
std::vector<std::string> DataNode::Keys() const {
  std::vector<std::string> out;
  if (!exists() || isNull()) return out;
  if (!isObject()) {
    ReportType("an object");
    return out;
  }
  for (auto it = J(value_).begin(); it != J(value_).end(); ++it) out.push_back(it.key());
  return out;
}

const DataNode& DataNode::Require() const {
  if (!exists()) Report("missing required field");
  // Returning the view lets a getter follow in the same expression.
  return *this;
}

void DataNode::Report(const std::string& message) const {
  // A default-constructed view has no document, so its reports are dropped.
  if (!doc_) return;
  doc_->issues.push_back({doc_->file, path_, entry_, message});
}

// Needs an existing value, since it names the kind that was found.
void DataNode::ReportType(const char* expected) const {
  Report(std::string("expected ") + expected + ", found " + KindOf(J(value_)));
}

std::string DataNode::String(const std::string& fallback) const {
  if (!exists()) return fallback;
  if (!J(value_).is_string()) {
    ReportType("a text");
    return fallback;
  }
  return J(value_).get<std::string>();
}

int64_t DataNode::Int64(int64_t fallback) const {
  if (!exists()) return fallback;
  const Json& v = J(value_);
  // Has to come before the signed test, which is also true for unsigned numbers:
  // 9223372036854775808 would otherwise turn negative instead of being reported.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      Report("number " + std::to_string(u) + " is out of range");
      return fallback;
    }
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  // Decimals end here too, even 3.0, because the parser stores them as floating point.
  ReportType("a whole number");
  return fallback;
}

int32_t DataNode::Int32(int32_t fallback) const {
  if (!exists()) return fallback;
  // When Int64 fails it has already reported and returns the fallback, which fits 32 bits, so no
  // second issue follows.
  int64_t wide = Int64(fallback);
  if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
    Report("number " + std::to_string(wide) + " is out of range");
    return fallback;
  }
  return static_cast<int32_t>(wide);
}

float DataNode::Float(float fallback) const {
  if (!exists()) return fallback;
  const Json& v = J(value_);
  if (!v.is_number()) {
    ReportType("a number");
    return fallback;
  }
  double d = v.get<double>();
  // Checked before narrowing, because converting a double beyond float's range, such as 1e39, is
  // undefined.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    Report("number is out of range");
    return fallback;
  }
  return static_cast<float>(d);
}

bool DataNode::Bool(bool fallback) const {
  if (!exists()) return fallback;
  if (!J(value_).is_boolean()) {
    ReportType("true or false");
    return fallback;
  }
  return J(value_).get<bool>();
}

int DataNode::Enum(std::span<const EnumName> names, int fallback) const {
  if (!exists()) return fallback;
  if (!J(value_).is_string()) {
    ReportType("a name");
    return fallback;
  }
  const std::string& text = J(value_).get_ref<const std::string&>();
  for (const EnumName& n : names)
    if (n.name == text) return n.value;
  std::string accepted;
  for (const EnumName& n : names) accepted += (accepted.empty() ? "" : ", ") + std::string(n.name);
  Report("unknown value '" + LogText::Escape(text) + "' (expected one of " + accepted + ")");
  return fallback;
}

std::vector<std::string> DataNode::Strings() const {
  std::vector<std::string> out;
  for (const DataNode& element : Elements()) {
    // Tested here because String() would return its fallback and put an empty text in the list.
    if (!element.isString()) {
      element.ReportType("a text");
      continue;
    }
    out.push_back(element.String());
  }
  return out;
}

}  // namespace Platform
