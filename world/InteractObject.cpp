/*
 * Finds the outline among the children, inactive ones included, keeps it while it lives and
 * switches it; without one the calls do nothing.
 */
#include "world/InteractObject.h"

#include "platform/engine/GameObject.h"

namespace Ombrel::Controller {

void InteractObject::LoadComponent() {
  if (highlight) return;
  highlight = GetComponentInChildren<Platform::HighlightEffect>(true);
}

void InteractObject::SetHighlightObject(bool enable) {
  if (!highlight) return;
  highlight->SetHighlighted(enable);
}

void InteractObject::ReinitializeHighlight() {
  LoadComponent();
  if (highlight) highlight->Refresh();
}

}  // namespace Ombrel::Controller
