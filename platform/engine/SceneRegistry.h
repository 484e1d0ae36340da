#pragma once
// Name -> builder table behind SceneManager; the engine calls Build while a scene is being constructed.
#include <functional>
#include <string>

namespace Platform {

class SceneRegistry {
 public:
  static void Register(const std::string& name, std::function<void()> builder);
  static bool Has(const std::string& name);
  static void Build(const std::string& name);
  static void Clear();
};

}  // namespace Platform
