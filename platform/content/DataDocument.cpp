#include "platform/content/DataDocument.h"

#include <fstream>
#include <sstream>

#include "platform/content/DocumentState.h"

namespace Platform {

DataDocument DataDocument::Parse(const std::string& text, const std::string& fileName) {
  DataDocument doc;
  doc.state_ = std::make_shared<DocumentState>();
  doc.state_->file = fileName;
  try {
    doc.state_->root = nlohmann::ordered_json::parse(text);
    doc.state_->loaded = true;
  } catch (const nlohmann::json::exception& e) {
    doc.state_->issues.push_back({fileName, "", "", std::string("not valid JSON: ") + e.what()});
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
