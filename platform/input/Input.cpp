/*
 * Forwards static input reads and layout hints to the running engine's InputSystem, looked up
 * again on each call so nothing here holds on to an engine.
 */
#include "platform/input/Input.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

namespace Platform {

namespace {
const InputSystem* System() {
  Engine* e = Engine::currentOrNull();
  return e == nullptr ? nullptr : &e->GetSystem<InputSystem>();
}
// Lets touches() return a reference when no engine runs; a temporary would dangle.
const std::vector<Touch> kNoTouches;
}  // namespace

int Input::touchCount() { return static_cast<int>(touches().size()); }

// Returns a copy, which keeps its phase and delta after the next frame start rewrites the live
// list.
Touch Input::GetTouch(int index) {
  const auto& all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) return {};
  return all[index];
}

const std::vector<Touch>& Input::touches() {
  const InputSystem* s = System();
  return s == nullptr ? kNoTouches : s->touches();
}

Vector3 Input::mousePosition() {
  const InputSystem* s = System();
  return s == nullptr ? Vector3::zero() : s->mousePosition();
}

void Input::SetLayoutHint(const TouchLayoutHint& hint) {
  if (Engine* e = Engine::currentOrNull()) e->GetSystem<InputSystem>().SetLayoutHint(hint);
}

void Input::ClearLayoutHint() {
  if (Engine* e = Engine::currentOrNull()) e->GetSystem<InputSystem>().ClearLayoutHint();
}

}  // namespace Platform
