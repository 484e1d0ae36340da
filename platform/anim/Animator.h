#pragma once
// An animated model's animator. It records what game code tells it (float, int and bool parameters, the state
// played on each layer, layer weights) and, once per frame in the animator phase (the engine's tween phase, after
// Update, routines and delayed calls, before LateUpdate), advances each layer's state on game time, raises the
// state's named events and works out the frame's root-motion step. The window build poses models from what it
// holds; headless nothing else is drawn from it.
//
// - Parameters. SetFloat(name, value, dampTime, deltaTime) moves the float towards `value` as a critically damped
//   spring that would settle in about dampTime, by one step of deltaTime; call it every frame. A plain SetFloat sets
//   the value at once and stops the spring. Getters answer 0 / false for unknown names.
// - States. Play(state, layer, normalizedTime) switches the layer to that state at that point of its run (0: from
//   its start; layer -1: the first layer that has the state). A looping state runs on for ever (its normalized time
//   counts the runs); a non-looping one stops at 1 or moves on to its declared next state.
// - Events. Each mark the playing state passes is sent to the receivers on this object (IAnimationEventReceiver),
//   at most once per mark per frame; states on a layer of weight 0 raise none. A receiver may destroy anything.
// - Root motion. deltaPosition() is this frame's displacement: forward (the object's facing) times the layer-0
//   state's root-motion speed times its parameter times the frame's game time; zero while disabled or inactive.
//   animatorMoved() is raised right after each step, where a character controller turns it into velocity.
// - Contract checks. With a controller set, names and layers it does not declare, and parameters set as the wrong
//   kind, are ignored and reported once per controller and name (AnimatorController::ReportOnce). Without a
//   controller everything is accepted as told (parameters appear on first set, layers on first use).
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Vector3.h"

namespace Platform {

struct AnimatorStateInfo {
  std::string name;             // empty when the layer plays nothing
  float normalizedTime = 0.0f;  // runs so far: 0.5 is half way through the first run
  float length = 1.0f;
  bool loop = true;
  bool IsName(const std::string& state) const { return name == state; }
};

class Animator : public Behaviour {
 public:
  // Resets parameters, layers and states to what the controller declares; nullptr: no declaration.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // The copy has the same controller, starting from its declared parameters and states.
  Component* CopyTo(GameObject& target) const override;
  const AnimatorController* controller() const { return controller_.get(); }

  void SetFloat(const std::string& name, float value);
  void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  void Play(const std::string& state, int layer = -1, float normalizedTime = 0.0f);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  void SetLayerWeight(int layer, float weight);  // clamped to [0, 1]
  float GetLayerWeight(int layer) const;         // 0 for an unknown layer
  int layerCount() const { return static_cast<int>(layers_.size()); }

  Vector3 deltaPosition() const { return deltaPosition_; }
  Event<>& animatorMoved() { return animatorMoved_; }

  // Everything recorded, for the window build's poser and for tests.
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, int>& ints() const { return ints_; }
  const std::map<std::string, bool>& bools() const { return bools_; }

  // One animator step of deltaTime seconds; the animator system calls it once per frame.
  void Advance(float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    std::string name;
    float weight = 1.0f;
    std::string state;
    int stateIndex = -1;  // in the controller's layer; -1 when undeclared
    float normalizedTime = 0.0f;
    bool entered = false;  // entered since the last step: a mark at its entry point is still due
  };

  bool Accepts(const std::string& name, AnimatorParameterType type, const char* kind) const;
  bool LayerExists(int layer, const char* what);
  const AnimatorController::State* StateOf(const LayerState& layer, int index) const;
  void Enter(int layer, const std::string& state, float normalizedTime);
  void AdvanceLayer(int index, float deltaTime);
  void RaiseEvents(const AnimatorController::State& state, float from, float to);
  void SendEvent(const std::string& name);
  Vector3 RootMotion(float deltaTime) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, float> floats_;
  std::map<std::string, float> velocities_;
  std::map<std::string, int> ints_;
  std::map<std::string, bool> bools_;
  std::vector<LayerState> layers_;
  Vector3 deltaPosition_;
  Event<> animatorMoved_;
  bool registered_ = false;
};

}  // namespace Platform
