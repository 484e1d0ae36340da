#pragma once
// Base of every game script. The engine calls, in this order for one behaviour:
//   Awake       once, when the object is first active in the hierarchy (after a template or scene build ends);
//   OnEnable    after Awake, and whenever it becomes enabled and active again;
//   Start       once, before its first FixedUpdate/Update (at the next frame's start), only while enabled;
//   FixedUpdate every fixed step (default 0.02 s of game time), before the physics step;
//   Update      every frame;  LateUpdate  every frame after routines, delayed calls and tweens;
//   OnDisable   when disabled, deactivated or destroyed (if it had been enabled);
//   OnDestroy   once, at the end of the frame in which Destroy was called (only if Awake ran).
// OnApplicationPause / OnApplicationQuit go to every awake behaviour; trigger and collision hooks are raised by the
// physics layer after each physics step, never while the physics engine iterates.
// Disabled behaviours and inactive objects get no FixedUpdate/Update/LateUpdate. Deactivating the object or destroying
// the behaviour stops its routines; disabling it does not, so a routine a behaviour started outlives a pause of its
// own updates. Delayed calls
// (Invoke) run on game time and die with the behaviour or through CancelInvoke.
// Anything may be destroyed inside any callback; it stays usable until the end of the frame.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults mark the pass idle, so the engine stops calling a pass a behaviour does not override.
  virtual void Update() { idlePasses_ |= kIdleUpdate; }
  virtual void FixedUpdate() { idlePasses_ |= kIdleFixedUpdate; }
  virtual void LateUpdate() { idlePasses_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Routines: refused (logged, none returned) while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);  // clears the handle

  // Delayed calls by name on game time. Several calls of one name may be pending; CancelInvoke(name) drops them all.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class Engine;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable was sent without a matching OnDisable
  static constexpr uint8_t kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4;
  uint8_t idlePasses_ = 0;
  uint64_t order_ = 0;  // when it was added, which orders every pass
};

}  // namespace Platform
