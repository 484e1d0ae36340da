#pragma once
// A platform service that the frame runner drives (physics, tweens, input, audio, drawing). Systems are created on
// first use through Engine::GetSystem<T>() and live until the engine stops, after every scene object is gone.
namespace Platform {

class GameObject;
class Transform;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart() {}             // input: before the time step and the fixed steps
  virtual void OnEarlyUpdate() {}            // after the time step, before Start and the fixed steps: UI events
  virtual void OnPhysicsStep(float /*dt*/) {}  // once per fixed step, after FixedUpdate
  virtual void OnTweens() {}                 // after Update, routines and delayed calls, before LateUpdate
  virtual void OnFrameEnd() {}               // after the destroy queue: drawing

  // Raised only for systems that asked (Engine::ListenToHierarchy), the moment it happens, with the object concerned:
  // a parent changed (the old parent and the object are each told), a sibling order changed, the active flag or a
  // behaviour's enabled flag changed, a component was attached or detached, Destroy was asked for (the object, or a
  // component's object), or a destroyed object was freed (its parent is told). No callee may change the hierarchy.
  virtual void OnHierarchyChanged(GameObject* /*object*/) {}
  // The local position of a Transform that asked for it (Transform::SetMoveNotices) changed.
  virtual void OnNoticedMove(Transform* /*transform*/) {}
};

}  // namespace Platform
