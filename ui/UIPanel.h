#pragma once
// A window of the interface: shown and hidden at once or by a 0.3 s fade of its canvas group on real time. is_active
// says whether the panel counts as shown and changes at the start of a fade, not at its end; a fade only changes what
// is drawn and, at its end, whether the panel takes input (and, fading out, deactivates the object). A new Show or
// Hide first kills a fade still running on the panel, so a stale fade-out can never deactivate a panel shown since.
// Hide on a hidden panel does nothing. The canvas group is the one on the panel's object, added when missing.
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/tween/TweenRef.h"
#include "platform/ui/CanvasGroup.h"

namespace Ombrel::UI {

class UIPanel : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::CanvasGroup> canvasPanel;
  std::function<void()> OnShow;
  std::function<void()> OnHide;
  bool is_active = false;

  void Awake() override;
  virtual void Show(bool instance);
  virtual void Hide(bool instance);

  void LoadComponent();
  void FadeInUI();
  void FadeOutUI();
  bool IsActive() const { return is_active; }

 private:
  Platform::TweenHandle fade_;
};

}  // namespace Ombrel::UI
