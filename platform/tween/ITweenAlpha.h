#pragma once
// What a fade writes: one opacity value in [0, 1]. A UI canvas group (or anything else that fades) implements it and
// must also be a scene object (an Object, normally a Component), so that the fade can tell when it is gone and then
// leave it alone. The fade reads the value once when it starts and writes it on every step.
namespace Platform {

class ITweenAlpha {
 public:
  virtual ~ITweenAlpha() = default;
  virtual float GetTweenAlpha() const = 0;
  virtual void SetTweenAlpha(float alpha) = 0;
};

}  // namespace Platform
