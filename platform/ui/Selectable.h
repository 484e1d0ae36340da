#pragma once
// Base of the controls the player presses (Button, Toggle). A control reacts only while it is interactable, enabled
// and active, and every canvas group above it allows interaction (IsInteractable); a control that does not react
// still catches the pointer, so nothing below it is pressed either (a group with blocksRaycasts off is what lets the
// pointer through). Its target graphic is drawn with the tint of its state: disabled when not interactable, pressed
// while a pointer holds it down, normal otherwise.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Platform {

struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;
  bool IsPressed() const { return pressCount_ > 0; }

  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  Color CurrentTint() const;
  // The tint of the control on the graphic's object whose target graphic it is; white when none.
  static Color TintFor(const Graphic* graphic);

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnDisable() override { pressCount_ = 0; }

 private:
  bool interactable_ = true;
  int pressCount_ = 0;  // pointers holding it down
  Handle<Graphic> targetGraphic_;
  ColorBlock colors_;
};

}  // namespace Platform
