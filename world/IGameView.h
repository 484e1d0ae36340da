#pragma once
// The HUD as the city and the player's controller call it: the red alert banner with a message (someone entering
// the player's house), and the alert text alone (a full house). The HUD installs itself with Set when it is created
// and clears it when it goes; until then alerts are dropped. The pointer is not owned. Main thread only.
#include <string>
#include "platform/engine/ServiceSlot.h"

namespace Ombrel {

class IGameView : public Platform::ServiceSlot<IGameView> {
 public:
  virtual ~IGameView() = default;
  virtual void ShowAlertPanelAndMess(const std::string& mes) = 0;
  virtual void ShowTextAlert(const std::string& mes) = 0;

  static IGameView& Fallback();
};

}  // namespace Ombrel
