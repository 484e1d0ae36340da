/*
 * Keeps an animator's parameters and layer states and moves them on one step at a time. Setters
 * and Play only record values; Advance then takes the root motion, moves each layer, raises the
 * marks it passed and finally tells the animatorMoved listeners. Each layer refers to its state by
 * an index into the current controller, so replacing the controller rebuilds all layers. Event
 * receivers run in the middle of a step and may call back into this object, which shapes the order
 * of work in the stepping code.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"

namespace Platform {

namespace {
// Normalized times are sums of float steps; this close to the end of a run counts as the end.
constexpr float kEndSlack = 1e-5f;
// A freshly entered state counts as starting just before its entry point, so a mark placed there is raised.
constexpr float kEntryLead = 1e-6f;
}  // namespace

// ---------------------------------------------------------------- set-up

void Animator::Awake() {
  // OnEnable comes through here too, and the flag outlives disabling, so switching the component
  // off and on registers it only once.
  if (registered_) return;
  registered_ = true;
  Engine::current().GetSystem<AnimatorSystem>().Register(this);
}

void Animator::OnEnable() { Awake(); }

// Otherwise readers would still see the last step's displacement until the next Advance.
void Animator::OnDisable() { deltaPosition_ = Vector3::zero(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Must be set before the layers are filled, because Enter looks the state up in controller_.
  controller_ = std::move(controller);
  floats_.clear();
  velocities_.clear();
  ints_.clear();
  bools_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) {
    switch (p.type) {
      case AnimatorParameterType::Float:
        floats_[p.name] = p.defaultFloat;
        break;
      case AnimatorParameterType::Int:
        ints_[p.name] = p.defaultInt;
        break;
      case AnimatorParameterType::Bool:
        bools_[p.name] = p.defaultBool;
        break;
    }
  }
  for (const auto& layer : controller_->layers()) {
    LayerState state;
    state.name = layer.name;
    state.weight = std::clamp(layer.defaultWeight, 0.0f, 1.0f);
    layers_.push_back(state);
    // Enter indexes layers_, so the layer has to be pushed first. A layer without declared states
    // keeps an empty state name and index -1, and never advances until something is played on it.
    if (!layer.states.empty()) Enter(layerCount() - 1, layer.states.front().name, 0.0f);
  }
}

// ---------------------------------------------------------------- parameters

bool Animator::Accepts(const std::string& name, AnimatorParameterType type, const char* kind) const {
  if (!controller_) return true;
  const AnimatorController::Parameter* p = controller_->FindParameter(name);
  if (p != nullptr && p->type == type) return true;
  const std::string where = "Animator on '" + gameObject()->name() + "': controller '" + controller_->name() + "'";
  // The two mismatches use different key prefixes. A wrong kind is keyed by name alone, so trying
  // a second wrong kind on the same parameter logs nothing more.
  if (p == nullptr)
    controller_->ReportOnce("parameter:" + name, where + " has no parameter '" + name + "'");
  else
    controller_->ReportOnce("kind:" + name, where + ": parameter '" + name + "' is not a " + kind);
  return false;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (!Accepts(name, AnimatorParameterType::Float, "float")) return;
  floats_[name] = value;
  velocities_[name] = 0.0f;
}

void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
  if (dampTime <= 0.0f) {
    SetFloat(name, value);
    return;
  }
  if (!Accepts(name, AnimatorParameterType::Float, "float")) return;
  // A step of zero, as in a paused frame, leaves both the value and the spring's velocity as they
  // were; the negated test also stops NaN.
  if (!(deltaTime > 0.0f)) return;
  float& current = floats_[name];
  // The velocity is kept per name between calls, starting at 0 on first use, so the motion
  // continues smoothly from frame to frame.
  current = Mathf::SmoothDamp(current, value, velocities_[name], dampTime, deltaTime);
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (Accepts(name, AnimatorParameterType::Int, "int")) ints_[name] = value;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Accepts(name, AnimatorParameterType::Bool, "bool")) bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// ---------------------------------------------------------------- layers and states

bool Animator::LayerExists(int layer, const char* what) {
  if (layer >= 0 && layer < layerCount()) return true;
  if (!controller_ && layer >= 0) {
    // Fills every gap up to the requested index: a first use of layer 2 creates layers 0, 1 and 2
    // with weights 1, 0 and 0.
    while (layerCount() <= layer) {
      LayerState added;
      added.name = "Layer " + std::to_string(layerCount());
      added.weight = layers_.empty() ? 1.0f : 0.0f;
      layers_.push_back(added);
    }
    return true;
  }
  const std::string line =
      "Animator on '" + gameObject()->name() + "': " + what + ": no layer " + std::to_string(layer);
  if (controller_)
    controller_->ReportOnce("layer:" + std::to_string(layer), line);
  else
    Log::Warning(line);
  return false;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  if (controller_) {
    // If no layer has the state, the search gives -1 and the call ends in the report below,
    // leaving the current state playing.
    if (layer < 0) layer = controller_->FirstLayerWithState(state);
    if (layer < 0 || controller_->FindState(layer, state) < 0) {
      controller_->ReportOnce("state:" + std::to_string(layer) + ":" + state,
                              "Animator on '" + gameObject()->name() + "': controller '" + controller_->name() +
                                  "' has no state '" + state + "' on layer " + std::to_string(layer));
      return;
    }
  } else if (layer < 0) {
    layer = 0;
  }
  if (!LayerExists(layer, "Play")) return;
  // Playing the state that is already running restarts it. Negative and non-finite times count as
  // 0.
  Enter(layer, state, std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f);
}

void Animator::Enter(int layer, const std::string& state, float normalizedTime) {
  LayerState& l = layers_[layer];
  l.state = state;
  l.stateIndex = controller_ ? controller_->FindState(layer, state) : -1;
  l.normalizedTime = normalizedTime;
  l.entered = true;
}

// The index must be the position of this same layer, since stateIndex counts only within it. The
// pointer lives as long as the controller does.
const AnimatorController::State* Animator::StateOf(const LayerState& layer, int index) const {
  if (!controller_ || layer.stateIndex < 0) return nullptr;
  return &controller_->layers()[index].states[layer.stateIndex];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= layerCount()) return info;
  const LayerState& l = layers_[layer];
  info.name = l.state;
  info.normalizedTime = l.normalizedTime;
  if (const AnimatorController::State* s = StateOf(l, layer)) {
    info.length = s->length;
    info.loop = s->loop;
  }
  return info;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (!LayerExists(layer, "SetLayerWeight")) return;
  // Clamping alone would let NaN through. Infinity also becomes 0, not 1.
  layers_[layer].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

// ---------------------------------------------------------------- the frame step

void Animator::Advance(float deltaTime) {
  // Cleared before the early return, so a disabled or inactive animator reports no movement.
  deltaPosition_ = Vector3::zero();
  if (!isActiveAndEnabled() || deltaTime < 0.0f) return;
  // Receivers may swap the controller; keep this frame's alive until the step is over.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  // Taken before the layers move: if layer 0's state ends during this step, the whole step still
  // uses that state's speed.
  deltaPosition_ = RootMotion(deltaTime);
  // The count is read again on each pass because a receiver may have replaced the layers.
  for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, deltaTime);
  animatorMoved_.Invoke();
}

void Animator::AdvanceLayer(int index, float deltaTime) {
  LayerState& l = layers_[index];
  const AnimatorController::State* s = StateOf(l, index);
  if (s == nullptr) {
    if (!l.state.empty()) l.normalizedTime += deltaTime;  // undeclared: a 1 s loop
    return;
  }
  // A parameter that was never set reads as 0, which holds the state still.
  const float speed = s->speedParameter.empty() ? 1.0f : GetFloat(s->speedParameter);
  // Returning here leaves `entered` set, so a mark at the entry point is still raised once the
  // state starts moving.
  if (!(deltaTime * speed > 0.0f)) return;  // no progress, nothing passes
  const float from = l.entered ? l.normalizedTime - kEntryLead : l.normalizedTime;
  l.entered = false;
  // With a length of 2 s at speed 1, a step of 0.5 s adds 0.25. AddState guarantees a length above
  // zero.
  float to = l.normalizedTime + deltaTime * speed / s->length;
  // Layer 0 raises its marks whatever its weight.
  const bool raises = index == 0 || l.weight > 0.0f;
  // Time beyond the end is dropped: a run at 0.9 with a step of 0.25 starts the next state at 0,
  // not 0.15. The marks raised below are still those of the state that ended. A held state stays
  // at 1, so later steps give RaiseEvents an empty range.
  if (!s->loop && to >= 1.0f - kEndSlack) {
    to = 1.0f;
    if (!s->next.empty() && controller_->FindState(index, s->next) >= 0)
      Enter(index, s->next, 0.0f);
    else
      l.normalizedTime = 1.0f;
  } else {
    l.normalizedTime = to;
  }
  // Last, since a receiver may change anything on this animator, layers included.
  if (raises) RaiseEvents(*s, from, to);
}

void Animator::RaiseEvents(const AnimatorController::State& state, float from, float to) {
  if (!(to > from)) return;
  std::vector<std::pair<float, std::string>> due;
  for (const auto& mark : state.events) {
    // On a looping state a mark at 1 falls on the same points as a mark at 0.
    const float m = std::clamp(mark.normalizedTime, 0.0f, 1.0f);
    // The first pass of this mark after `from`; a long step still raises it only once.
    const float at = state.loop ? std::floor(from - m) + 1.0f + m : m;
    // Looping from 0.9 to 1.3, a mark at 0.25 gives floor(0.65) + 1 + 0.25 = 1.25, which is due.
    // From 0.1 to 2.4 it gives 0.25 and is sent once, though 1.25 and 2.25 were passed as well.
    if (at > from && at <= to) due.emplace_back(at, mark.name);
  }
  // Sorted by the point passed, so across a loop's seam 0.75 comes before 1.25; equal points keep
  // their declared order.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The list is complete before the first send, so a receiver that plays another state does not
  // cancel the remaining marks.
  for (const auto& [at, name] : due) SendEvent(name);
}

void Animator::SendEvent(const std::string& name) {
  // Receivers are gathered before any is called, as a call may change the component list. Each
  // handle is tested just before its turn, because an earlier receiver may have destroyed that
  // component.
  std::vector<std::pair<Handle<Object>, IAnimationEventReceiver*>> receivers;
  for (const auto& c : gameObject()->components())
    if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(Handle<Object>(c.get()), r);
  if (receivers.empty() && controller_) {
    controller_->ReportOnce(
        "event:" + name, "Animator on '" + gameObject()->name() + "': animation event '" + name + "' has no receiver");
    return;
  }
  for (auto& [handle, receiver] : receivers)
    if (handle.IsUsable()) receiver->OnAnimationEvent(name);
}

Vector3 Animator::RootMotion(float deltaTime) const {
  if (layers_.empty()) return Vector3::zero();
  const AnimatorController::State* s = StateOf(layers_[0], 0);
  // Neither the run's progress nor its playback speed counts here, so a finished state that is
  // being held keeps moving the object.
  if (s == nullptr || s->rootMotionSpeed == 0.0f) return Vector3::zero();
  const float factor = s->rootMotionParameter.empty() ? 1.0f : GetFloat(s->rootMotionParameter);
  // At 3 m/s with a factor of 0.5, a 0.02 s step moves 0.03 m; a negative factor moves backwards.
  return transform()->forward() * (s->rootMotionSpeed * factor * deltaTime);
}

}  // namespace Platform

namespace Platform {

Component* Animator::CopyTo(GameObject& target) const {
  auto* copy = target.AddComponent<Animator>();
  // Without a controller the copy starts empty; parameters and layers that appeared by use are not
  // carried over.
  copy->SetController(controller_);
  copy->SetEnabled(enabled());
  return copy;
}

}  // namespace Platform
