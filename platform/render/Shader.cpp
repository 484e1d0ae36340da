/*
 * Keeps one table of shaders by name, filled with the built-in ones on first use. Find only reads
 * it, while Register adds missing names.
 */
#include "platform/render/Shader.h"

#include <map>
#include <memory>
#include <set>

#include "platform/engine/Log.h"

namespace Platform {

namespace {
// Held through unique_ptr, so a Shader keeps its address however the table changes around it.
std::map<std::string, std::unique_ptr<Shader>>& Known() {
  static std::map<std::string, std::unique_ptr<Shader>> known = [] {
    std::map<std::string, std::unique_ptr<Shader>> m;
    for (const char* n : {"Standard", "Custom/Standard_TimeColor_Overlay", "UI/Default", "Skybox/Procedural",
                          "Particles/Standard Unlit", "Unlit/Color"})
      m.emplace(n, std::make_unique<Shader>(n));
    return m;
  }();
  return known;
}
}  // namespace

const Shader* Shader::Find(const std::string& name) {
  auto it = Known().find(name);
  if (it != Known().end()) return it->second.get();
  static std::set<std::string> warned;
  // insert reports true only for a name not yet in the set, which limits the warning to once per
  // name.
  if (warned.insert(name).second) Log::Warning("Shader not found: " + name);
  return nullptr;
}

const Shader* Shader::Register(const std::string& name) {
  auto& known = Known();
  auto it = known.find(name);
  if (it == known.end()) it = known.emplace(name, std::make_unique<Shader>(name)).first;
  return it->second.get();
}

}  // namespace Platform
