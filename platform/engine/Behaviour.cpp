/*
 * Hands a behaviour's enable changes, routines and delayed calls to the current engine, naming
 * itself as their owner. Engine::current() throws when no engine is running; the destructor asks
 * currentOrNull() instead, because it must not throw.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Platform {

Behaviour::~Behaviour() {
  // The engine's pass lists keep raw pointers to started, enabled behaviours, so one freed in that
  // state has to be taken out, or the next pass would call a dead object.
  if (!started_ || !enableSent_) return;
  if (Engine* engine = Engine::currentOrNull()) engine->OnBehaviourFreed(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine::current().OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  // Checks the object, not enabled_, so a disabled behaviour on an active object can still start
  // routines.
  if (!gameObject()->activeInHierarchy() || IsDestroying()) {
    Log::Warning("Routine couldn't be started because the game object '" + gameObject()->name() + "' is inactive");
    return {};
  }
  return Engine::current().StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
  if (handle) Engine::current().StopRoutine(handle.id);
  handle = {};
}

void Behaviour::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
  Engine::current().AddInvoke(this, name, delaySeconds, 0.0f, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) { Engine::current().CancelInvoke(this, &name); }

void Behaviour::CancelInvoke() { Engine::current().CancelInvoke(this, nullptr); }

bool Behaviour::IsInvoking(const std::string& name) const { return Engine::current().IsInvoking(this, name); }

}  // namespace Platform
