/*
 * Calls its hooks after the base class has acted, so listeners already see the new is_active.
 */
#include "ui/UIPopup.h"

namespace Ombrel::UI {

void UIPopup::Show(bool instance) {
  UIPanel::Show(instance);
  if (OnShowPopup) OnShowPopup(this);
}

void UIPopup::Hide(bool instance) {
  UIPanel::Hide(instance);
  if (OnHidePopup) OnHidePopup(this);
}

}  // namespace Ombrel::UI
