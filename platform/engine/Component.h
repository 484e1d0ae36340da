#pragma once
// A part of a GameObject. Components live exactly as long as their object (or until destroyed on their own) and
// reach their siblings through the GetComponent family.
#include <string>

#include "platform/engine/Object.h"

namespace Platform {

class GameObject;
class Transform;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  bool IsDestroying() const override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Adds a copy of this component to `target` for a copy of a live tree (InstantiateCopy) and answers it; nullptr
  // when the kind cannot be copied (the default). References to other objects are copied as they are.
  virtual Component* CopyTo(GameObject& target) const { (void)target; return nullptr; }

 protected:
  Component();

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's Transform, which lives as long as the object
};

}  // namespace Platform
