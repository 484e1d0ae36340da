#pragma once
// Tweens: values that change over time, run by the TweenSystem in the engine's tween phase (after Update, routines
// and delayed calls, before LateUpdate). Game code makes them with the static factories below and tunes them through
// the returned handle:
//
//   Tween::DOFade(group, 1.0f, 0.3f)->SetUpdate(true)->OnComplete([h] { if (h) h->SetInteractable(true); });
//   Tween::DOScale(box, 1.2f, 0.1f)->SetLoops(2, LoopType::Yoyo)->SetUpdate(true);
//   Tween::DelayedCall(0.2f, [] { ... });                                   // real time unless told otherwise
//
// What a tween promises:
// - Clock. Game time by default (follows the time scale, stops at 0); SetUpdate(true) runs it on real time. A tween's
//   clock starts at the frame time when it is made: the frame that makes it counts from its own time on, as the
//   engine's delayed calls do. Settings chained in the statement that makes it are in place before it first runs.
// - Start. After its delay the tween reads its start value from its target (a fade starts from the alpha it finds,
//   a move from where the object is then) and from then on writes the target on every frame.
// - Default ease OutQuad (Easing::kDefault). Loops: SetLoops(n) plays it n times (-1: for ever); Restart jumps back
//   to the start value, Yoyo plays every second pass backwards, so an even count ends on the start value.
// - End. On the frame its time is used up it writes its end value, then calls OnUpdate, then OnComplete, and is gone
//   (handles to it turn false). A long frame finishes it in one step; it never runs past its end.
// - Life. A tween whose target is gone (destroyed or being destroyed) never touches it again: it is dropped without
//   any callback. SetLink(gameObject) drops it, again without callbacks, when that object is destroyed. Callbacks
//   that reach scene objects should capture Handles, not raw pointers.
// - Kill. handle.Kill() / handle->Kill() stops it where it is, silently; Kill(true) (or Complete()) first jumps to
//   the end (the end of the current pass for endless loops), writing the end value and calling OnComplete.
//   Tween::DOKill(target) does that for every running tween whose target is `target` (tweens inside a sequence belong
//   to their sequence and are left alone; kill the sequence).
// Everything runs on the main thread. Inside any callback it is safe to make, kill or complete tweens (this one
// included) and to destroy objects. An exception thrown by a callback is logged and does not stop the tween system.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRef.h"

namespace Platform {

class ITweenAlpha;
class Transform;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- making tweens; each returns an empty handle (and logs) when its target is missing or no engine runs ----
  static TweenHandle DOMove(Transform* target, Vector3 endValue, float duration);  // world position
  static TweenHandle DOLocalMove(Transform* target, Vector3 endValue, float duration);
  static TweenHandle DORotate(Transform* target, Vector3 endEulerAngles, float duration);  // shortest way round
  static TweenHandle DOLocalRotate(Transform* target, Vector3 endEulerAngles, float duration);
  static TweenHandle DOScale(Transform* target, float endValue, float duration);  // uniform local scale
  static TweenHandle DOScale(Transform* target, Vector3 endValue, float duration);
  static TweenHandle DOScaleX(Transform* target, float endValue, float duration);  // one axis, others untouched
  static TweenHandle DOScaleY(Transform* target, float endValue, float duration);
  static TweenHandle DOScaleZ(Transform* target, float endValue, float duration);
  // World position along a Catmull-Rom curve in full 3D from where the object is when the tween starts through
  // every waypoint; the curve is measured with `resolution` samples per segment and travelled at even speed.
  static TweenHandle DOPath(Transform* target, std::vector<Vector3> waypoints, float duration, int resolution = 10);
  // Opacity of a canvas group (or any ITweenAlpha that is a scene object).
  static TweenHandle DOFade(ITweenAlpha* target, float endValue, float duration);
  // Any value through a getter (read once at the start) and a setter (called every step). T is taken from endValue:
  // float, double, int, long, long long (integers round to the nearest), Vector3.
  template <class T>
  static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
  // A float from `from` to `to`, handed to onStep on every step.
  static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onStep);
  // Calls `callback` once after `delay` seconds, of real time unless ignoreTimeScale is false.
  static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
  // Kills (or completes, then kills) every running tween whose target is `target`; returns how many.
  static int DOKill(const Object* target, bool complete = false);

  // ---- settings; each returns a handle to this tween so calls chain with -> ----
  TweenHandle SetEase(Ease ease);
  TweenHandle SetDelay(float seconds);                                 // before the first start only
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);  // before the first start only
  TweenHandle SetUpdate(bool unscaled);                                // true: real time
  TweenHandle SetLink(GameObject* link);                               // dies with that object
  TweenHandle OnUpdate(std::function<void()> callback);
  TweenHandle OnComplete(std::function<void()> callback);

  // ---- control ----
  void Kill(bool complete = false);
  void Complete();
  bool IsActive() const { return !killed_ && !inert_; }
  bool IsComplete() const { return completed_; }
  float Duration(bool includeLoops = true) const;  // seconds, without the delay; infinite for endless loops
  bool unscaled() const { return unscaled_; }
  Ease ease() const { return ease_; }
  uint64_t id() const { return id_; }

  // The do-nothing tween that `->` on an ended handle reaches.
  static Tween* Inert();

 protected:
  explicit Tween(float duration);

  // Frame clocks are sums of float steps; a time this close to a mark counts as having reached it.
  static constexpr double kTimeEpsilon = 1e-6;

  // Reads the start values; false when the target is gone (the tween is then dropped).
  virtual bool Startup() { return true; }
  // Shows the tween at `position` seconds into one pass (0..duration); `forward` is false on a yoyo's way back.
  virtual void Render(double /*position*/, bool /*forward*/) {}
  // A new pass begins (not the first): `restart` is true for Restart loops.
  virtual void OnPassStart(bool /*forward*/, bool /*restart*/) {}
  virtual void MarkKilled();

  float EasedProgress(double position) const;
  bool TargetAlive() const { return !hasTarget_ || target_.IsUsable(); }
  void SetWriteTarget(Object* target);
  // Called by a subclass that finds its target gone while rendering.
  void LoseTarget();
  static void Call(const std::function<void()>& callback);
  TweenHandle Self() const { return TweenHandle(id_); }

  double duration_ = 0.0;
  bool inert_ = false;

 private:
  friend class TweenSystem;
  friend class Sequence;

  void Update();               // top-level step, once per frame
  bool Begin();                // first start after the delay
  void GoTo(double position);  // position on the whole timeline, loops included
  void RenderPass(int pass, double local);
  void Finish();
  double FullDuration() const;
  bool LinkAlive() const { return !hasLink_ || link_.IsUsable(); }
  bool Locked() const { return started_ || nested_; }

  uint64_t id_ = 0;
  double createdScaled_ = 0.0;
  double createdUnscaled_ = 0.0;
  double delay_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Easing::kDefault;
  bool unscaled_ = false;
  Handle<Object> target_;
  bool hasTarget_ = false;
  Handle<GameObject> link_;
  bool hasLink_ = false;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;

  bool started_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool nested_ = false;  // owned by a sequence, which drives it
  bool lost_ = false;    // nested and its target is gone: the sequence skips it
  bool completeFired_ = false;
  int pass_ = -1;
  double lastLocal_ = -1.0;
};

}  // namespace Platform
