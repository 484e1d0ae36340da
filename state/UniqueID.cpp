/*
 * Keeps one process-wide table from id to object handle: Awake fills it and GetById reads it,
 * turning an unknown id into nullptr.
 */
#include "state/UniqueID.h"

#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "state/GameUtils.h"

namespace Ombrel {

namespace {
std::unordered_map<std::string, Platform::Handle<Platform::GameObject>>& dict() {
  static std::unordered_map<std::string, Platform::Handle<Platform::GameObject>> registered;
  return registered;
}
}  // namespace

void UniqueID::Awake() {
  if (id.empty()) id = Utils::GameUtils::GenerateUniqueID(7, 11);
  // try_emplace leaves an existing entry alone, even when its object is gone.
  dict().try_emplace(id, gameObject());
}

Platform::GameObject* UniqueID::GetById(const std::string& id) {
  auto it = dict().find(id);
  return it == dict().end() ? nullptr : it->second.get();
}

}  // namespace Ombrel
