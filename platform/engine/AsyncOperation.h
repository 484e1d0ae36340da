#pragma once
#include <functional>

namespace Platform {

// Progress of a scene load or unload. isDone turns true over a few frames; completed runs once then.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
  std::function<void()> completed;
};

}  // namespace Platform
