#pragma once
// Gives a scene object a text id and registers it for lookup. At creation an empty id becomes a random one; the
// first object registered under an id keeps it (a later one with the same id is not registered). Entries are never
// removed; GetById answers none once the registered object is gone.
#include <string>

#include "platform/engine/Behaviour.h"

namespace Platform {
class GameObject;
}

namespace Ombrel {

class UniqueID : public Platform::Behaviour {
 public:
  std::string id;

  void Awake() override;
  static Platform::GameObject* GetById(const std::string& id);
};

}  // namespace Ombrel
