/*
 * Answers tag and teardown questions about a component by asking the GameObject it belongs to.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace Platform {

Component::Component() : Object("") {}

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::IsDestroying() const {
  return destroyFlag() || (gameObject_ != nullptr && gameObject_->IsDestroying());
}

// A component without an object matches no tag, not even an empty one.
bool Component::CompareTag(const std::string& t) const { return gameObject_ != nullptr && gameObject_->tag() == t; }

}  // namespace Platform
