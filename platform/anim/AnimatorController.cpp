/*
 * Collects a model's declared parameters, layers and states and answers lookups by name.
 * Declaration order carries meaning: a layer's index is its place in the list, and searches go
 * front to back, so the first match wins. The only thing that changes through a const controller
 * is the set of keys already reported.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/engine/Log.h"

namespace Platform {

void AnimatorController::AddFloat(std::string name, float defaultValue) {
  Parameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Float;
  p.defaultFloat = defaultValue;
  AddParameter(std::move(p));
}

void AnimatorController::AddInt(std::string name, int defaultValue) {
  Parameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Int;
  p.defaultInt = defaultValue;
  AddParameter(std::move(p));
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
  Parameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Bool;
  p.defaultBool = defaultValue;
  AddParameter(std::move(p));
}

void AnimatorController::AddParameter(Parameter parameter) {
  // The first declaration stays, even if the second has another kind: a float declared again as a
  // bool remains a float.
  if (FindParameter(parameter.name) != nullptr) {
    Log::Warning("AnimatorController '" + name_ + "': parameter '" + parameter.name + "' is declared twice");
    return;
  }
  parameters_.push_back(std::move(parameter));
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
  layers_.push_back(Layer{std::move(name), defaultWeight, {}});
  return static_cast<int>(layers_.size()) - 1;
}

void AnimatorController::AddState(int layer, State state) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    Log::Warning("AnimatorController '" + name_ + "': no layer " + std::to_string(layer) + " for state '" + state.name +
                 "'");
    return;
  }
  // The animator divides by the length at each step, so zero or less cannot be kept.
  if (state.length <= 0.0f) state.length = 1.0f;
  // Repeated names are not refused, but FindState only ever reaches the first.
  layers_[layer].states.push_back(std::move(state));
}

// The pointer refers into the list, so adding another parameter can invalidate it.
const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

int AnimatorController::FindState(int layer, const std::string& name) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// With the same state on layers 0 and 2, the answer is 0.
int AnimatorController::FirstLayerWithState(const std::string& name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (FindState(static_cast<int>(i), name) >= 0) return static_cast<int>(i);
  return -1;
}

void AnimatorController::ReportOnce(const std::string& key, const std::string& line) const {
  // Keys are never removed, so a repeated key stays silent even if its line differs.
  if (!reported_.insert(key).second) return;
  Log::Warning(line);
}

}  // namespace Platform
