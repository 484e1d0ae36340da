#pragma once
// Internal to platform_content: the parsed tree shared by a document and its views.
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/content/DataIssue.h"

namespace Platform {

struct DocumentState {
  std::string file;
  nlohmann::ordered_json root;
  bool loaded = false;
  std::vector<DataIssue> issues;
  std::unordered_set<const void*> taken;  // the values a reader looked up by their key
};

}  // namespace Platform
