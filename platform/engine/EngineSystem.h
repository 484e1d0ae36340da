#pragma once
// A platform service that the frame runner drives (physics, tweens, input, audio, drawing). Systems are created on
// first use through Engine::GetSystem<T>() and live until the engine stops, after every scene object is gone.
namespace Platform {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart() {}             // input: before the time step and the fixed steps
  virtual void OnEarlyUpdate() {}            // after the time step, before Start and the fixed steps: UI events
  virtual void OnPhysicsStep(float /*dt*/) {}  // once per fixed step, after FixedUpdate
  virtual void OnTweens() {}                 // after Update, routines and delayed calls, before LateUpdate
  virtual void OnFrameEnd() {}               // after the destroy queue: drawing
};

}  // namespace Platform
