#pragma once
// A scene object: a name, a tag, a physics layer, an active flag and a list of components, the first of which is
// always its Transform. GameObjects are owned by the Engine; create them with GameObject::Create and end them with
// Object::Destroy. AddComponent wakes the component at once (Awake, then OnEnable) when the object is active in the
// hierarchy, unless a template or scene is being built: then every Awake runs when the build ends, after all fields
// were set, in the order the components were added.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/CachedCast.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace Platform {

class Engine;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new, active object at the world origin, in the scene being built or else the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // First active object with this name / tag (nullptr when none).
  static GameObject* Find(const std::string& name);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    const int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (clamped == layer_) return;
    layer_ = clamped;
    ++structureVersion_;
  }
  // Bumped by every change of a parent or a layer anywhere, so a system that follows those skips a quiet step.
  static uint64_t structureVersion() { return structureVersion_; }
  static void NoteStructureChange() { ++structureVersion_; }
  int sceneHandle() const { return scene_; }

  bool IsDestroying() const override;
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_base_of_v<T, Transform>) {
      if (!components_.empty() && components_.front().get() == transform_) return transform_;
    }
    const void* key = &LookupKey<T>::key;
    for (const Lookup& l : lookups_)
      if (l.key == key) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (const auto& c : components_)
      if ((found = CachedCast<T>(c.get())) != nullptr) break;
    lookups_.push_back({key, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;
  explicit GameObject(std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(Component* component);
  // GetComponent's answers by type (nullptr included), forgotten whenever the component list changes.
  template <class T>
  struct LookupKey {
    static constexpr char key = 0;
  };
  struct Lookup {
    const void* key;
    void* found;
  };
  void SetSceneRecursive(int scene);

  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int scene_ = 0;
  bool activeSelf_ = true;
  mutable bool activeCached_ = true;
  mutable uint64_t activeSeen_ = ~uint64_t{0};  // structureVersion_ + activeVersion_ when activeCached_ was found
  static inline uint64_t structureVersion_ = 0;
  static inline uint64_t activeVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace Platform
