#pragma once
// The popup registry as the city, the player's controls and the loading screen reach it: the three aggregate
// input-block flags the touch controller reads, the openers called from below the UI folder, and whether the
// defensive shop is open (its stand's clock stands still meanwhile). The registry installs itself with Set when it is
// created and clears it when it goes (only if it still points to itself); until then nothing blocks and the openers
// show nothing, as when no registry exists. Main thread only.
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IPopupView : public Platform::ServiceSlot<IPopupView> {
 public:
  virtual ~IPopupView() = default;
  virtual bool AnyPopupShowBlockTouchScreen() = 0;
  virtual bool AnyPopupShowBlockAction() = 0;
  virtual bool AnyPopupShowBlockMenu() = 0;
  virtual void ShowPopupSetting() = 0;
  virtual void ShowPopupInternetWarning() = 0;
  virtual void ShowPopupCategoryBot() = 0;
  virtual void ShowPopupItems() = 0;
  virtual void ShowPopupDefensive(float timeRestock, int restockCount) = 0;
  // Open or fading out: the popup's own timer runs rounds then.
  virtual bool PopupDefensiveShown() { return false; }

  static IPopupView& Fallback();
};

}  // namespace Ombrel
