#pragma once
// The clock of the defensive-item shop stand: counts restock rounds of timeRequireRestock seconds of game time while
// the shop popup is closed, so the popup can catch up on the rounds it missed; while the popup is shown its own timer
// runs the rounds and this clock stands still. One long frame completes one round at most.
#include "platform/engine/Behaviour.h"

namespace Ombrel::Building {

class ShopController : public Platform::Behaviour {
 public:
  float timeRequireRestock = 160.0f;
  float timeRestock = 0.0f;
  int restockCount = 0;

  float GetTimeRestock() const { return timeRestock; }
  // The rounds completed since the last call; the count starts again at 0.
  int GetRestockCount();

  void Start() override;
  void Update() override;
};

}  // namespace Ombrel::Building
