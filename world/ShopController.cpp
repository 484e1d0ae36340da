/*
 * Update banks a round whenever its countdown runs out, and GetRestockCount empties the bank.
 */
#include "world/ShopController.h"

#include "platform/engine/Time.h"
#include "world/IPopupView.h"

namespace Ombrel::Building {

void ShopController::Start() {
  restockCount = 0;
  timeRestock = timeRequireRestock;
}

void ShopController::Update() {
  if (IPopupView::Current().PopupDefensiveShown()) return;
  timeRestock -= Platform::Time::deltaTime();
  if (timeRestock > 0.0f) return;
  // The full period starts over, so time overshot by a long frame is dropped.
  timeRestock = timeRequireRestock;
  ++restockCount;
}

int ShopController::GetRestockCount() {
  int count = restockCount;
  restockCount = 0;
  return count;
}

}  // namespace Ombrel::Building
