#pragma once
// The merge button's own view as the HUD hands it a group of equal bots: a component on the HUD's merge button
// object (the UI folder provides it). The HUD finds it on that object when it shows the button; without one, a
// group shows nothing. Main thread only.
#include "world/SlotMerge.h"

namespace Ombrel {

class IButtonMergeView {
 public:
  virtual ~IButtonMergeView() = default;
  virtual void SetData(const Building::SlotMerge& slotMerge) = 0;
};

}  // namespace Ombrel
