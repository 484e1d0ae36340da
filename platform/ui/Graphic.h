#pragma once
// Base of everything a canvas draws and the pointer can hit: a colour, an optional material, and raycastTarget (a
// graphic with it off is drawn but never hit). A graphic draws and hits only while enabled and active; its object
// gets a RectTransform when it wakes, if it has none. The drawn colour is color() times the canvas-group alpha times
// the tint of a button or toggle that uses it as its target graphic.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Material.h"

namespace Platform {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  const MaterialRef& material() const { return material_; }
  void SetMaterial(MaterialRef material) { material_ = std::move(material); }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above it; nullptr outside every canvas.
  Canvas* canvas() const;
  // Whether a point in this graphic's local space hits it: anywhere in its rectangle.
  virtual bool HitLocal(Vector2 localPoint) const;

  void Awake() override;

 private:
  Color color_ = Color::white();
  MaterialRef material_;
  bool raycastTarget_ = true;
};

}  // namespace Platform
