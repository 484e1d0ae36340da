/*
 * Maps template names to builders and turns a name into a live object tree. Each Instantiate
 * brackets its work with BeginConstruction and EndConstruction; the one that takes a pose nests
 * the other inside its own pair, so the pose is set before the outer construction ends.
 */
#include "platform/engine/Template.h"

#include <map>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {
std::map<std::string, TemplateRegistry::Builder>& builders() {
  static std::map<std::string, TemplateRegistry::Builder> b;
  return b;
}
std::set<std::string>& reportedMissing() {
  static std::set<std::string> s;
  return s;
}
}  // namespace

void TemplateRegistry::Register(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }
bool TemplateRegistry::Has(const std::string& name) { return builders().count(name) > 0; }
void TemplateRegistry::Clear() {
  builders().clear();
  // Lets a name that is still missing be logged again after a clear.
  reportedMissing().clear();
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  auto it = builders().find(t.name);
  if (it == builders().end() || !it->second) {
    if (reportedMissing().insert(t.name).second)
      Log::Error("Template '" + t.name + "' is not registered; nothing was created");
    return nullptr;
  }
  Engine& engine = Engine::current();
  engine.BeginConstruction();
  GameObject* go = nullptr;
  // A std::exception stops here, so EndConstruction still runs and the caller gets nullptr.
  try {
    go = it->second();
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
  // keepWorld is false, so the local pose the builder set now counts from the parent.
  if (go != nullptr && parent != nullptr) go->transform()->SetParent(parent, false);
  engine.EndConstruction();
  return go;
}

GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  Engine& engine = Engine::current();
  engine.BeginConstruction();
  GameObject* go = Instantiate(t, parent);
  // Set after parenting, because the world pose is converted to local values through the parent.
  if (go != nullptr) go->transform()->SetPositionAndRotation(position, rotation);
  engine.EndConstruction();
  return go;
}

}  // namespace Platform
