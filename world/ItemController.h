#pragma once
// A claimable object at a house door or on the map. This holds what houses rely on: the binding to a house, the lock
// countdown in whole seconds of game time (one step per second however long the frame; the house unlocks on the step
// that reaches 0), the lock itself and its label. Its inherited id is the id of the definition it grants. The
// avatar's touch, the hold-to-watch with its rewarded ads and the actions of the other kinds join this class with the
// player's controls. Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/InteractObject.h"
#include "world/Item_type.h"

namespace Ombrel::Building {
class HouseController;
}

namespace Ombrel::Controller {

class ItemController : public InteractObject {
 public:
  Item_type itemType = Item_type::LockGate;
  float timeCountdown = 60.0f;
  int32_t rewardTarget = 0;
  int32_t rewardCount = 0;
  bool hiddenWhenClaimed = true;
  float timeCurrent = 0.0f;
  Platform::Handle<Platform::GameObject> groupAds;
  Platform::Handle<Platform::Image> imgWaitReward;
  Platform::Handle<Platform::Text> txtCanvas;
  Platform::Handle<Building::HouseController> houseOwner;
  float timeRefesh = 0.0f;
  bool waitingReward = false;
  float timeWaitReward = 0.0f;

  float GetTimeCurrent() const { return timeCurrent; }

  void SetItemOfHouseOwner(Building::HouseController* house);
  void SetLockHouse();
  void SetLockHouseNPC() { SetLockHouse(); }
  void SetUpdateLockOtherFloor();
  void UpdateTimeLock(float time);
  void OnUpdateLockGate();
  void UpdateTextCanvas();

  void Start() override;
  void Update() override;

 private:
  void ShowAds(bool show);
};

}  // namespace Ombrel::Controller
