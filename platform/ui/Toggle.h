#pragma once
// An on/off control. A click switches it (while interactable, see Selectable); SetIsOn switches it and raises
// onValueChanged with the new value when it changed; SetIsOnWithoutNotify switches it silently. In a ToggleGroup,
// switching on turns the group's other toggles off first, and a group that forbids switching off keeps its last
// toggle on (the switch is refused, no event). The optional graphic (a check mark) is enabled exactly while on.
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;

  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);

  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> graphic_;
};

}  // namespace Platform
