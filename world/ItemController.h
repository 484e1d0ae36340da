#pragma once
// A claimable object at a house door or on the map: lock pads, the second-floor unlock, and pick-ups that grant a held
// item, a character model, a shield or a defensive item. Its inherited id is the id of the definition it grants.
//
// The avatar's touch (OnClaimItem) acts at once when no ads are owed; otherwise the avatar holds still on it for 0.5 s
// of game time (leaving cancels), then a rewarded ad is asked for; each reward counts, and the last one owed makes
// the item act 0.1 s of real time later. One ad per item is asked for at a time: until its answer comes (or a while
// passes without one, as when the ad is closed early) the item starts no new hold. Answers and the delayed action
// that find the item gone do nothing.
//
// A lock counts down in whole seconds of game time (one step per second however long the frame; the house unlocks
// on the step that reaches 0). A trap's auto-lock is refused while any lock of the house runs. Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/InteractObject.h"
#include "world/Item_type.h"

namespace Ombrel::Data {
class ItemDataSO;
}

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
  void OnClaimItem();
  void OnPlayerExit();
  void StartWaitShowReward();
  void OnShowRewardClaim();
  void OnClaimItemSuccess();
  void SetLockHouse();
  void SetLockHouseNPC() { SetLockHouse(); }
  void SetUpdateLockOtherFloor();
  bool SetAutoLockGate();
  void UpdateTimeLock(float time);
  void SetUnlock2ndFloor();
  void OnUpdateLockGate();
  void UpdateTextCanvas();
  void AddRewardCount();
  void OnUpdateImageWaitReward(float fill);

  void Start() override;
  void Update() override;

 private:
  void ShowAds(bool show);
  bool AtPlayerHouse() const;
  void OnRewardAnswer(bool success);
  void ClaimEquipItem(const Data::ItemDataSO* item);
  void ClaimFashion();
  void ClaimUnlockFloor();
  void ClaimDefensive();
  void Hide();

  // Real time at which the ad asked for is taken as unanswered; 0 while none is pending.
  float adPendingUntil_ = 0.0f;
};

}  // namespace Ombrel::Controller
