/*
 * Holds the factories, settings and stepping shared by the tweens. A factory builds a concrete
 * tween and gives it to the TweenSystem, returning a handle, or an empty one on failure. Update
 * turns the clock into a position, Begin runs Startup, GoTo splits the position into a loop pass
 * and a place within it, and RenderPass hands that to the virtual Render. Ending a tween sets
 * killed_, which the stepping code tests after calls that may have ended it. Inside a Sequence,
 * the sequence calls Begin and GoTo in place of Update.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/DelayedCallTween.h"
#include "platform/tween/ITweenAlpha.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueTween.h"

namespace Platform {

namespace {

TweenSystem* SystemFor(const char* what) {
  TweenSystem* system = TweenSystem::Current();
  if (system == nullptr) Log::Error(std::string("Tween::") + what + ": no engine is running");
  return system;
}

bool HasTarget(const void* target, const char* what) {
  if (target != nullptr) return true;
  Log::Warning(std::string("Tween::") + what + ": no target");
  return false;
}

// The getter and setter hide which object they touch, so target must name that same object for
// Bind. To and Float pass null because the caller's functions may write anything.
template <class T>
TweenHandle StartValue(const char* what, Object* target, std::function<T()> getter, std::function<void(T)> setter,
                       T endValue, float duration) {
  TweenSystem* system = SystemFor(what);
  if (system == nullptr) return {};
  auto tween = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
  tween->Bind(target);
  return system->Add(std::move(tween));
}

TweenHandle ScaleAxis(const char* what, Transform* target, int axis, float endValue, float duration) {
  if (!HasTarget(target, what)) return {};
  auto get = [target, axis] {
    Vector3 s = target->localScale();
    return axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
  };
  auto set = [target, axis](float v) {
    // The whole scale is read again on each write and one axis is replaced, so DOScaleX and
    // DOScaleY can run together without undoing each other.
    Vector3 s = target->localScale();
    (axis == 0 ? s.x : (axis == 1 ? s.y : s.z)) = v;
    target->SetLocalScale(s);
  };
  return StartValue<float>(what, target, get, set, endValue, duration);
}

}  // namespace

// ---------------------------------------------------------------- factories

TweenHandle Tween::DOMove(Transform* target, Vector3 endValue, float duration) {
  if (!HasTarget(target, "DOMove")) return {};
  return StartValue<Vector3>(
      "DOMove", target, [target] { return target->position(); }, [target](Vector3 v) { target->SetPosition(v); },
      endValue, duration);
}

TweenHandle Tween::DOLocalMove(Transform* target, Vector3 endValue, float duration) {
  if (!HasTarget(target, "DOLocalMove")) return {};
  return StartValue<Vector3>(
      "DOLocalMove", target, [target] { return target->localPosition(); },
      [target](Vector3 v) { target->SetLocalPosition(v); }, endValue, duration);
}

TweenHandle Tween::DORotate(Transform* target, Vector3 endEulerAngles, float duration) {
  if (!HasTarget(target, "DORotate")) return {};
  // The angles become a quaternion at once, so the end is an orientation and not a number of
  // turns: 370 degrees ends where 10 does.
  return StartValue<Quaternion>(
      "DORotate", target, [target] { return target->rotation(); }, [target](Quaternion q) { target->SetRotation(q); },
      Quaternion::Euler(endEulerAngles), duration);
}

TweenHandle Tween::DOLocalRotate(Transform* target, Vector3 endEulerAngles, float duration) {
  if (!HasTarget(target, "DOLocalRotate")) return {};
  return StartValue<Quaternion>(
      "DOLocalRotate", target, [target] { return target->localRotation(); },
      [target](Quaternion q) { target->SetLocalRotation(q); }, Quaternion::Euler(endEulerAngles), duration);
}

TweenHandle Tween::DOScale(Transform* target, float endValue, float duration) {
  return DOScale(target, Vector3(endValue, endValue, endValue), duration);
}

TweenHandle Tween::DOScale(Transform* target, Vector3 endValue, float duration) {
  if (!HasTarget(target, "DOScale")) return {};
  return StartValue<Vector3>(
      "DOScale", target, [target] { return target->localScale(); }, [target](Vector3 v) { target->SetLocalScale(v); },
      endValue, duration);
}

TweenHandle Tween::DOScaleX(Transform* target, float endValue, float duration) {
  return ScaleAxis("DOScaleX", target, 0, endValue, duration);
}
TweenHandle Tween::DOScaleY(Transform* target, float endValue, float duration) {
  return ScaleAxis("DOScaleY", target, 1, endValue, duration);
}
TweenHandle Tween::DOScaleZ(Transform* target, float endValue, float duration) {
  return ScaleAxis("DOScaleZ", target, 2, endValue, duration);
}

TweenHandle Tween::DOPath(Transform* target, std::vector<Vector3> waypoints, float duration, int resolution) {
  if (!HasTarget(target, "DOPath")) return {};
  TweenSystem* system = SystemFor("DOPath");
  if (system == nullptr) return {};
  return system->Add(std::make_unique<PathTween>(target, std::move(waypoints), duration, resolution));
}

TweenHandle Tween::DOFade(ITweenAlpha* target, float endValue, float duration) {
  if (!HasTarget(target, "DOFade")) return {};
  // ITweenAlpha is not derived from Object, so this casts across to the other base of the same
  // instance. The Object is what gets tracked, while the lambdas keep using the ITweenAlpha
  // pointer.
  auto* object = dynamic_cast<Object*>(target);
  if (object == nullptr) {
    Log::Error("Tween::DOFade: the fade target is not a scene object");
    return {};
  }
  return StartValue<float>(
      "DOFade", object, [target] { return target->GetTweenAlpha(); }, [target](float a) { target->SetTweenAlpha(a); },
      endValue, duration);
}

// type_identity_t keeps the two functions out of template deduction. T comes from endValue alone,
// and lambdas can then convert to std::function.
template <class T>
TweenHandle Tween::To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
  return StartValue<T>("To", nullptr, std::move(getter), std::move(setter), endValue, duration);
}
// The template body lives in this source file, so other files can link only against the types
// instantiated here. A new type needs its own line.
template TweenHandle Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle Tween::To<double>(std::function<double()>, std::function<void(double)>, double, float);
template TweenHandle Tween::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template TweenHandle Tween::To<long>(std::function<long()>, std::function<void(long)>, long, float);
template TweenHandle Tween::To<long long>(std::function<long long()>, std::function<void(long long)>, long long, float);
template TweenHandle Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onStep) {
  // The getter returns the captured start, so this needs no outside variable to read from.
  return StartValue<float>(
      "Float", nullptr, [from] { return from; }, std::move(onStep), to, duration);
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  TweenSystem* system = SystemFor("DelayedCall");
  if (system == nullptr) return {};
  // The delay becomes the tween's duration, so a SetDelay on the returned handle adds to it.
  auto tween = std::make_unique<DelayedCallTween>(delay, std::move(callback));
  tween->unscaled_ = ignoreTimeScale;
  return system->Add(std::move(tween));
}

// Looks the system up without SystemFor, so a call while no engine is running returns 0 and logs
// no error.
int Tween::DOKill(const Object* target, bool complete) {
  Engine* engine = Engine::currentOrNull();
  TweenSystem* system = engine == nullptr ? nullptr : engine->FindSystem<TweenSystem>();
  return system == nullptr ? 0 : system->KillTweensOf(target, complete);
}

Tween* Tween::Inert() {
  static Tween sink(0.0f);
  sink.inert_ = true;
  return &sink;
}

// ---------------------------------------------------------------- settings

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0) {}

TweenHandle Tween::SetEase(Ease ease) {
  if (inert_) return {};
  // Accepted even while running. EasedProgress reads ease_ on each step, so a change halfway can
  // make the value jump.
  ease_ = ease;
  return Self();
}

TweenHandle Tween::SetDelay(float seconds) {
  if (inert_) return {};
  if (!Locked()) delay_ = seconds > 0.0f ? seconds : 0.0;
  return Self();
}

TweenHandle Tween::SetLoops(int loops, LoopType type) {
  if (inert_) return {};
  if (Locked()) return Self();
  // Every negative count becomes -1 for endless, and 0 becomes a single pass.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return Self();
}

TweenHandle Tween::SetUpdate(bool unscaled) {
  if (inert_) return {};
  // After the start, a switch would change both the clock and the creation time used by Update and
  // make the position jump.
  if (!started_) unscaled_ = unscaled;
  return Self();
}

TweenHandle Tween::SetLink(GameObject* link) {
  if (inert_) return {};
  link_ = link;
  hasLink_ = link != nullptr;
  return Self();
}

TweenHandle Tween::OnUpdate(std::function<void()> callback) {
  if (inert_) return {};
  onUpdate_ = std::move(callback);
  return Self();
}

TweenHandle Tween::OnComplete(std::function<void()> callback) {
  if (inert_) return {};
  onComplete_ = std::move(callback);
  return Self();
}

// Leaves the delay out. With loops included, an endless tween of nonzero length gives infinity.
float Tween::Duration(bool includeLoops) const { return static_cast<float>(includeLoops ? FullDuration() : duration_); }

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
  if (killed_ || inert_) return;
  if (complete) {
    Complete();
    return;
  }
  if (nested_) {
    Log::Warning("Tween: a tween inside a sequence ends with its sequence; kill the sequence instead");
    return;
  }
  MarkKilled();
}

// Jumps to the end and finishes at once, even if the delay is still running. The tween's own
// onUpdate_ is not called on this path.
void Tween::Complete() {
  if (killed_ || inert_) return;
  if (nested_) {
    Log::Warning("Tween: a tween inside a sequence ends with its sequence; complete the sequence instead");
    return;
  }
  if (!LinkAlive() || !TargetAlive()) {
    MarkKilled();
    return;
  }
  if (!started_ && !Begin()) return;
  // Must come before FullDuration, which would be infinite. In pass 2, counted from 0, loops_
  // becomes 3 and the tween ends where that pass ends.
  if (loops_ < 0) loops_ = std::max(pass_, 0) + 1;  // an endless loop completes at the end of its current pass
  GoTo(FullDuration());
  if (killed_) return;
  Finish();
}

// Only sets a flag and destroys nothing, so methods further up the call stack can still read
// killed_ and return.
void Tween::MarkKilled() { killed_ = true; }

void Tween::SetWriteTarget(Object* target) {
  target_ = target;
  hasTarget_ = target != nullptr;
}

// Inside a sequence a lost target takes out this one tween and the timeline goes on; elsewhere the
// tween ends without onComplete_.
void Tween::LoseTarget() {
  if (nested_)
    lost_ = true;
  else
    MarkKilled();
}

// Exceptions stop here and are logged, so a throwing callback does not cut short the step that
// called it.
void Tween::Call(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("Tween: a callback threw");
  }
}

float Tween::EasedProgress(double position) const {
  // Avoids dividing by zero and makes a zero-length tween show its end value, although GoTo
  // renders it at position 0.
  if (duration_ <= 0.0) return 1.0f;
  return Easing::Evaluate(ease_, static_cast<float>(position / duration_));
}

// Length of all passes without the delay: a duration of 2 with 3 loops gives 6. Zero length is
// tested first, so an endless tween without length still ends.
double Tween::FullDuration() const {
  if (duration_ <= 0.0) return 0.0;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return duration_ * loops_;
}

// ---------------------------------------------------------------- stepping

void Tween::Update() {
  if (killed_) return;
  if (!LinkAlive() || !TargetAlive()) {
    MarkKilled();
    return;
  }
  const TimeState& clock = Time::state();
  const double now = unscaled_ ? clock.unscaledTime : clock.time;
  // Computed from the creation time on each step instead of summing frame times, so rounding
  // errors do not build up. A negative result means the delay is still running.
  double position = now - (unscaled_ ? createdUnscaled_ : createdScaled_) - delay_;
  if (position < -kTimeEpsilon) return;
  if (!started_ && !Begin()) return;
  const double total = FullDuration();
  position = std::clamp(position, 0.0, total);
  // Without this snap, rounding could leave the position just below total and put off Finish to
  // another step.
  if (total - position < kTimeEpsilon) position = total;
  GoTo(position);
  if (killed_) return;
  Call(onUpdate_);
  // onUpdate_ may have killed the tween, and onComplete_ must not run after that.
  if (killed_) return;
  if (position >= total) Finish();
}

bool Tween::Begin() {
  // Set before Startup, so a failed start is not tried again on a later step.
  started_ = true;
  if (Startup()) return true;
  LoseTarget();
  return false;
}

void Tween::GoTo(double position) {
  if (duration_ <= 0.0) {
    pass_ = 0;
    Render(0.0, true);
    return;
  }
  int pass = 0;
  double local = 0.0;
  if (position >= FullDuration()) {
    // The exact end belongs to the last pass. Dividing would give the next one: position 6 with a
    // duration of 2 and 3 loops would become pass 3 instead of pass 2 at local 2.
    pass = loops_ - 1;
    local = duration_;
  } else {
    // With a duration of 2, position 2.5 becomes pass 1 at local 0.5.
    pass = static_cast<int>(std::floor(position / duration_));
    local = position - pass * duration_;
  }
  if (pass_ >= 0 && pass != pass_) {
    // Show the end of the pass being left first, so its last part is not skipped.
    RenderPass(pass_, pass > pass_ ? duration_ : 0.0);
    if (lost_ || killed_) return;
    const bool forward = loopType_ != LoopType::Yoyo || pass % 2 == 0;
    // Runs between the old pass's last render and the new pass's first, so subclasses can reset
    // what they remember. Sequence also rewinds its items here when the loop type is Restart.
    OnPassStart(forward, loopType_ == LoopType::Restart);
  }
  pass_ = pass;
  RenderPass(pass, local);
}

// Odd yoyo passes run mirrored: with a duration of 2, local 0.5 is rendered as position 1.5 with
// forward false.
void Tween::RenderPass(int pass, double local) {
  const bool forward = loopType_ != LoopType::Yoyo || pass % 2 == 0;
  Render(forward ? local : duration_ - local, forward);
}

void Tween::Finish() {
  completed_ = true;
  // Marked before the callback runs, so a Kill or Complete from inside onComplete_ returns at once
  // and cannot finish the tween twice.
  MarkKilled();
  Call(onComplete_);
}

}  // namespace Platform
