#pragma once
// What an animated model provides, declared by its template: the parameters game code may set (with their kinds and
// start values), the layers (by index; layer 0 is the body, weight 1) and the states of each layer. It stands in for
// the animation controller asset; nothing here plays anything. A state may carry what the window build and the
// animator need to animate headless: a length, whether it loops, the state it falls back to when a non-looping run
// ends, a float parameter that scales its speed, a forward root-motion speed (times an optional float parameter),
// and named events at points of its run (a footstep).
//
//   auto character = std::make_shared<AnimatorController>("Character");
//   character->AddFloat("Forward");
//   int body = character->AddLayer("Base Layer");
//   character->AddState(body, AnimatorController::State("Grounded").RootMotion(3.0f, "Forward")
//                                 .Mark("FootStepEvent", 0.25f).Mark("FootStepEvent", 0.75f));
//   character->AddState(body, AnimatorController::State("KnockbackFall").Length(2.0f).PlayOnce());
//
// Declare everything before the controller is handed to an animator; animators share one controller read-only.
// Mismatches between a controller and the names game code uses are reported through ReportOnce: one log line per
// controller and name for the whole run, however many animators share the controller.
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Platform {

enum class AnimatorParameterType { Float, Int, Bool };

class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  struct EventMark {
    std::string name;
    float normalizedTime = 0.0f;  // share of the state's run, 0..1
  };
  struct State {
    explicit State(std::string stateName) : name(std::move(stateName)) {}
    State& Length(float seconds) {
      length = seconds;
      return *this;
    }
    State& PlayOnce(std::string nextState = {}) {
      loop = false;
      next = std::move(nextState);
      return *this;
    }
    State& SpeedFrom(std::string parameter) {
      speedParameter = std::move(parameter);
      return *this;
    }
    State& RootMotion(float metresPerSecond, std::string parameter = {}) {
      rootMotionSpeed = metresPerSecond;
      rootMotionParameter = std::move(parameter);
      return *this;
    }
    State& Mark(std::string eventName, float atNormalizedTime) {
      events.push_back({std::move(eventName), atNormalizedTime});
      return *this;
    }

    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = true;
    std::string next;              // a non-looping run that ends moves on to this state of the same layer; empty: hold
    std::string speedParameter;    // float parameter multiplying the playback speed; empty: speed 1
    float rootMotionSpeed = 0.0f;  // metres per second forward while this state plays on layer 0
    std::string rootMotionParameter;  // float parameter multiplying that speed; empty: 1
    std::vector<EventMark> events;
  };
  struct Layer {
    std::string name;
    float defaultWeight = 1.0f;
    std::vector<State> states;  // the first one plays when the animator starts
  };

  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  void AddFloat(std::string name, float defaultValue = 0.0f);
  void AddInt(std::string name, int defaultValue = 0);
  void AddBool(std::string name, bool defaultValue = false);
  int AddLayer(std::string name, float defaultWeight = 1.0f);  // returns its index
  void AddState(int layer, State state);

  const std::string& name() const { return name_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  const Parameter* FindParameter(const std::string& name) const;
  int FindState(int layer, const std::string& name) const;  // index in that layer, -1 when missing
  int FirstLayerWithState(const std::string& name) const;   // -1 when no layer has it

  // Writes `line` as a warning the first time `key` is reported for this controller.
  void ReportOnce(const std::string& key, const std::string& line) const;

 private:
  void AddParameter(Parameter parameter);

  std::string name_;
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
  mutable std::unordered_set<std::string> reported_;
};

}  // namespace Platform
