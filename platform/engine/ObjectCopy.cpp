/*
 * Copies a live object tree depth first: each node is created under its new parent, given its tag,
 * layer and local placement, then its components, then its children. InstantiateCopy wraps the
 * whole walk in a single construction phase of the current engine.
 */
#include "platform/engine/ObjectCopy.h"

#include <set>
#include <string>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {

void WarnOnce(const Component& component) {
  static std::set<std::string> reported;
  const std::string kind = typeid(component).name();
  if (reported.insert(kind).second) Log::Warning("A copy of a live object leaves out components of kind " + kind);
}

GameObject* CopyTree(const GameObject& original, Transform* parent) {
  GameObject* copy = GameObject::Create(original.name(), parent);
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  Transform* from = original.transform();
  Transform* to = copy->transform();
  to->SetLocalPosition(from->localPosition());
  to->SetLocalRotation(from->localRotation());
  to->SetLocalScale(from->localScale());
  for (const auto& component : original.components()) {
    // The new object already has its own transform, filled in above, so the original's is passed
    // over.
    if (component.get() == from) continue;
    if (component->CopyTo(*copy) == nullptr) WarnOnce(*component);
  }
  for (Transform* child : from->children()) CopyTree(*child->gameObject(), to);
  // Set last, once components and children are in place; an inactive original gives an inactive
  // copy.
  copy->SetActive(original.activeSelf());
  return copy;
}

}  // namespace

GameObject* InstantiateCopy(const GameObject& original, Transform* parent) {
  Engine& engine = Engine::current();
  engine.BeginConstruction();
  GameObject* copy = CopyTree(original, parent);
  engine.EndConstruction();
  return copy;
}

}  // namespace Platform
