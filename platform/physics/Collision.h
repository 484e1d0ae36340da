#pragma once
// What OnCollisionEnter / OnCollisionExit hand to a behaviour: the other side of the contact. The pointers are valid
// for the duration of the callback only; keep a Handle to hold on to anything. An exit carries no contact points.
#include <vector>

#include "platform/physics/ContactPoint.h"

namespace Platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the body the other collider is attached to, or nullptr
  std::vector<ContactPoint> contacts;

  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace Platform
