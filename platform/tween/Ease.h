#pragma once
// Easing curves for tweens: each maps a tween's progress t in [0, 1] to the eased progress, with exactly 0 at t = 0
// and exactly 1 at t = 1. Back and elastic curves leave [0, 1] in between; tweens interpolate unclamped, so a
// scale overshoots as the curve says. Inputs outside [0, 1] are clamped.
namespace Platform {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

class Easing {
 public:
  // The ease a new tween starts with when nothing else is set.
  static constexpr Ease kDefault = Ease::OutQuad;
  static float Evaluate(Ease ease, float t);
};

}  // namespace Platform
