#pragma once
// Draws a sprite (or, without one, a plain rectangle) tinted by its colour over its rectangle. A Filled image shows
// only the part fillAmount (clamped to [0, 1]) says, by fillMethod from fillOrigin:
//   Horizontal  origin 0 left, 1 right          Vertical   origin 0 bottom, 1 top
//   Radial90    around corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
//   Radial180   around the middle of edge 0 bottom, 1 left, 2 top, 3 right
//   Radial360   around the centre, starting at 0 bottom, 1 right, 2 top, 3 left
// radial fills sweep clockwise unless fillClockwise is off. FillGeometry gives the shown part as convex polygons in
// the image's local space (the whole rectangle when not Filled). Hit-testing always uses the whole rectangle.
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Platform {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite);  // a size fitter may follow the sprite
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin < 0 ? 0 : (origin > 3 ? 3 : origin); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  std::vector<std::vector<Vector2>> FillGeometry() const;
  // The sprite's own size; zero without a sprite.
  Vector2 preferredSize() const;

 private:
  SpriteRef sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace Platform
