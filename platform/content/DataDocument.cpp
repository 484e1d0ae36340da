/*
 * Parses JSON text into a state object that the document and its nodes share, so the tree lives as
 * long as either. Bad input becomes an issue on that state and still returns a document. Nodes
 * mark the values they look up, and the search for unknown keys relies on those marks, so it has
 * to come after the reading.
 */
#include "platform/content/DataDocument.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/content/DocumentState.h"
#include "platform/engine/LogText.h"

namespace Platform {

namespace {

struct TooManyKeys {};

// Counts the keys of each open object while the parser reads; past the limit the parse stops.
class KeyCounter {
 public:
  // Keeps one count per open object, so nested keys do not add to the outer total: in
  // {"a":{"b":1},"c":2} the outer object counts 2 and the inner 1. Returning true keeps the parsed
  // value.
  bool operator()(int, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json&) {
    using Event = nlohmann::ordered_json::parse_event_t;
    if (event == Event::object_start) open_.push_back(0);
    if (event == Event::object_end && !open_.empty()) open_.pop_back();
    if (event == Event::key && !open_.empty() && ++open_.back() > DataDocument::kMaxObjectKeys) throw TooManyKeys{};
    return true;
  }

 private:
  std::vector<std::size_t> open_;
};

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxKeyShown = 48;  // characters of an unknown key named in an issue

// The key as JSON text, quoted with its control and non-ASCII characters escaped, cut to a readable length.
std::string ShownKey(const std::string& key) {
  const std::string cut = key.size() > kMaxKeyShown ? key.substr(0, kMaxKeyShown) : key;
  // The cut can split a multi-byte character; the replace handler then writes a substitute where
  // the default would throw.
  std::string shown = Json(cut).dump(-1, ' ', true, Json::error_handler_t::replace);
  return key.size() > kMaxKeyShown ? shown + "..." : shown;
}

void ReportUntaken(DocumentState& doc, const Json& value, const std::string& path) {
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) ReportUntaken(doc, value[i], path + "[" + std::to_string(i) + "]");
    return;
  }
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Matched by address with what DataNode's operator[] inserted, so the tree must not change
    // after parsing. An unknown key is reported once, under its parent's path, and its contents
    // are not searched.
    if (!doc.taken.contains(&*it)) {
      doc.issues.push_back({doc.file, path, "", "unknown key " + ShownKey(it.key())});
      continue;
    }
    ReportUntaken(doc, *it, path.empty() ? it.key() : path + "." + it.key());
  }
}

}  // namespace

DataDocument DataDocument::Parse(const std::string& text, const std::string& fileName) {
  DataDocument doc;
  doc.state_ = std::make_shared<DocumentState>();
  doc.state_->file = fileName;
  try {
    KeyCounter counter;
    doc.state_->root = nlohmann::ordered_json::parse(text, std::ref(counter));
    doc.state_->loaded = true;
  } catch (const nlohmann::json::exception& e) {
    doc.state_->issues.push_back({fileName, "", "", "not valid JSON: " + LogText::Escape(e.what())});
  } catch (const TooManyKeys&) {
    doc.state_->root = nullptr;
    doc.state_->issues.push_back(
        {fileName, "", "", "an object has more than " + std::to_string(kMaxObjectKeys) + " keys"});
  }
  return doc;
}

DataDocument DataDocument::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    DataDocument doc;
    doc.state_ = std::make_shared<DocumentState>();
    doc.state_->file = path;
    doc.state_->issues.push_back({path, "", "", "file is missing or cannot be read"});
    return doc;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

DataNode DataDocument::root() const {
  // A null pointer makes the root missing; pointing at the empty tree would make it an existing
  // null.
  if (!state_->loaded) return DataNode(state_, nullptr, "", "");
  return DataNode(state_, &state_->root, "", "");
}

bool DataDocument::loaded() const { return state_->loaded; }
const std::string& DataDocument::file() const { return state_->file; }
const std::vector<DataIssue>& DataDocument::issues() const { return state_->issues; }

void DataDocument::ReportUntakenKeys() const {
  // Each call walks the tree again, so a second call repeats the issues.
  if (state_->loaded) ReportUntaken(*state_, state_->root, "");
}

}  // namespace Platform
