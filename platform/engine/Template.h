#pragma once
// A template is a named builder function that makes a fresh object tree, the unit a scene copies objects from.
// A Template value is just the name, so data files and fields can refer to templates before they are registered.
// Instantiate builds the tree with Awake deferred until every builder has set its fields, places it, and wakes it.
// A template name that is not registered logs an error once per name and gives nullptr.
#include <functional>
#include <string>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class GameObject;
class Transform;

struct Template {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const Template&) const = default;
};

class TemplateRegistry {
 public:
  using Builder = std::function<GameObject*()>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  static void Clear();
};

GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace Platform
