#pragma once
// The tween behind every factory that moves one value: the getter is read once at the start, the setter is written
// on every step with the eased, unclamped mix of start and end. Made only by Tween's factories.
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {

namespace TweenMix {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline double Mix(double a, double b, float t) { return a + (b - a) * t; }
template <class I>
requires std::is_integral_v<I> I Mix(I a, I b, float t) {
  const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
  return static_cast<I>(std::llround(v));
}
inline Vector3 Mix(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Quaternion Mix(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
}  // namespace TweenMix

template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}
  // `target` is the scene object the getter and setter reach; nullptr for free values.
  void Bind(Object* target) { SetWriteTarget(target); }

 protected:
  bool Startup() override {
    if (!TargetAlive()) return false;
    start_ = getter_ ? getter_() : T{};
    return true;
  }
  void Render(double position, bool /*forward*/) override {
    if (!TargetAlive()) {
      LoseTarget();
      return;
    }
    if (!setter_) return;
    const T value = TweenMix::Mix(start_, end_, EasedProgress(position));
    Call([this, value] { setter_(value); });
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace Platform
