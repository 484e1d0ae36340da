// The lock state of a house: its gates, the mirrored countdowns of both floors and the second floor.
#include "platform/engine/LayerMask.h"
#include "world/HouseController.h"
#include "world/ItemController.h"

namespace Ombrel::Building {

namespace {

void SetItemShown(const Platform::Handle<Controller::ItemController>& item, bool shown) {
  if (item) item->gameObject()->SetActive(shown);
}

// A missing item counts as hidden. Only the item's own active flag is read, so an inactive parent
// does not change the answer.
bool ItemShown(const Platform::Handle<Controller::ItemController>& item) {
  return item && item->gameObject()->activeSelf();
}

}  // namespace

void HouseController::SetGates(bool locked) {
  isLocked = locked;
  if (objGateLock) objGateLock->SetActive(locked);
  // A closed second floor keeps its gate as it is; SetUnlock2ndFloor brings it in line when the
  // floor opens.
  if (isUnlock2ndFloor && objGateLock2ndFloor) objGateLock2ndFloor->SetActive(locked);
}

void HouseController::SetLocked(bool locked) {
  SetGates(locked);
  // Countdowns need matching only when a lock begins and both floors are in use; unlocking returns
  // here.
  if (!isUnlock2ndFloor || !locked) return;
  if (itemLockFree) itemLockFree->SetUpdateLockOtherFloor();
  if (itemLockFreeFloor2) itemLockFreeFloor2->SetUpdateLockOtherFloor();
}

// While a rewarded lock runs the free lock items are hidden, so the free lock cannot be taken over it.
void HouseController::SetLockReward(bool locked) {
  SetGates(locked);
  SetItemShown(itemLockFree, !locked);
  if (itemLockFree) itemLockFree->SetItemOfHouseOwner(this);
  if (itemLockFreeFloor2 && isUnlock2ndFloor) {
    SetItemShown(itemLockFreeFloor2, !locked);
    itemLockFreeFloor2->SetItemOfHouseOwner(this);
  }
  if (!isUnlock2ndFloor || !locked) return;
  if (itemLockReward) itemLockReward->SetUpdateLockOtherFloor();
  if (itemLockRewardFloor2) itemLockRewardFloor2->SetUpdateLockOtherFloor();
}

void HouseController::SetUnlock2ndFloor() {
  isUnlock2ndFloor = true;
  if (objGateLock2ndFloor) {
    const int layer = Platform::LayerMask::NameToLayer("House");
    if (layer >= 0) objGateLock2ndFloor->SetLayer(layer);
    // The upper gate copies the lower gate's actual state. During Start this runs before
    // SetLocked(false), which then settles both.
    objGateLock2ndFloor->SetActive(objGateLock && objGateLock->activeSelf());
  }
  SetItemShown(itemLockFreeFloor2, ItemShown(itemLockFree));
  SetItemShown(itemLockRewardFloor2, true);
  if (!isLocked) return;
  // SetLockReward hides the free item, so a visible one means the running lock is the free kind.
  // Its time is handed to the matching upper item: if GetTimeCurrent returns 12, the upper item is
  // given 12. Otherwise the rewarded pair is matched in the same way.
  if (ItemShown(itemLockFree)) {
    if (itemLockFreeFloor2) itemLockFreeFloor2->UpdateTimeLock(itemLockFree->GetTimeCurrent());
  } else if (itemLockReward && itemLockRewardFloor2) {
    itemLockRewardFloor2->UpdateTimeLock(itemLockReward->GetTimeCurrent());
  }
}

void HouseController::SetNpcAutoLock() {
  if (itemLockFree) itemLockFree->SetLockHouse();
}

}  // namespace Ombrel::Building
