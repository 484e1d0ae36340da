/*
 * Builds a scene object around its Transform, keeps its component list and works out whether it is
 * active. Attach, Detach and the destructor clear lookups_, since GetComponent remembers pointers
 * and misses alike. Attach and SetActive change the object first and then tell the Engine, which
 * sends the lifecycle callbacks. Active answers are stamped with two counters shared by all
 * objects, so raising either one outdates them everywhere.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Platform {

// The Transform is wired by hand instead of through Attach, so the Engine is not told of it. It
// must stay first in the list, which GetComponent relies on.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  t->transform_ = transform_;
  t->SetName(this->name());
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Newest component first, the Transform last.
  while (!components_.empty()) {
    // Cleared each round, because a component's destructor may call GetComponent and fill the
    // cache with pointers that soon die.
    lookups_.clear();
    components_.pop_back();
  }
  lookups_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(const std::string& name) {
  for (GameObject* go : Engine::current().AllObjects())
    if (go->activeInHierarchy() && go->name() == name) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::current().AllObjects())
    if (go->activeInHierarchy() && go->tag_ == tag) out.push_back(go);
  return out;
}

bool GameObject::IsDestroying() const {
  // A child counts as being destroyed as soon as an ancestor is marked, before its own flag is
  // set.
  for (const Transform* t = transform_; t != nullptr; t = t->parent())
    if (t->gameObject()->destroyFlag()) return true;
  return false;
}

// Remembered until any object's active state or parent changes; each ancestor remembers its own answer too, so a
// read after a change climbs only as far as the first object asked since.
bool GameObject::activeInHierarchy() const {
  // The counters only grow, so their sum changes with either: 5 + 3 = 8 becomes 9 after a
  // SetActive anywhere, and the cached answer no longer matches.
  if (activeSeen_ == structureVersion_ + activeVersion_) return activeCached_;
  const Transform* parent = transform_->parent();
  activeCached_ = activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy());
  activeSeen_ = structureVersion_ + activeVersion_;
  return activeCached_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Must be read before the flag flips. The bump below must come before OnActiveChanged, which
  // would otherwise get the cached old state and see no change.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  ++activeVersion_;
  Engine& engine = Engine::current();
  engine.RaiseHierarchyChanged(this);
  engine.OnActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before OnComponentAdded, which may run Awake at once; by then the component can also be
  // found in the list.
  raw->gameObject_ = this;
  raw->transform_ = transform_;
  raw->SetName(name());
  lookups_.clear();
  components_.push_back(std::move(component));
  Engine::current().OnComponentAdded(raw);
}

std::unique_ptr<Component> GameObject::Detach(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return nullptr;
  auto owned = std::move(*it);
  lookups_.clear();
  components_.erase(it);
  // Raised after the erase, while the component is still alive in owned. There may be no engine at
  // this point, hence the test.
  if (Engine* e = Engine::currentOrNull()) e->RaiseHierarchyChanged(this);
  return owned;
}

void GameObject::SetSceneRecursive(int scene) {
  scene_ = scene;
  for (Transform* child : transform_->children()) child->gameObject()->SetSceneRecursive(scene);
}

}  // namespace Platform
