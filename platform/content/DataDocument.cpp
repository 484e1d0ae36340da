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
  if (!state_->loaded) return DataNode(state_, nullptr, "", "");
  return DataNode(state_, &state_->root, "", "");
}

bool DataDocument::loaded() const { return state_->loaded; }
const std::string& DataDocument::file() const { return state_->file; }
const std::vector<DataIssue>& DataDocument::issues() const { return state_->issues; }

}  // namespace Platform
