#pragma once
// A placed trap. Once placed (SetupItem) it scales in and arms; the first character other than its owner that steps
// on it ("Player" or "Npc", looked up through the touched collider's body) disarms it, and 0.1 s of real time later
// it strikes: a knock-down, or with AutoLock a lock of the owner's house (a refused lock keeps the use). With uses
// left it arms again at once; at 0 it is destroyed 0.2 s later. The owner, or anything of the owner's hierarchy,
// never springs it. Main thread only.
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector3.h"
#include "world/ICharactorHanderTrigger.h"
#include "world/ItemCtr.h"
#include "world/TrapAction.h"
#include "world/TriggerCtr.h"

namespace Ombrel::Item {

class TrapCtr : public ItemCtr, public Utils::ICharactorHanderTrigger {
 public:
  Platform::Handle<Utils::TriggerCtr> triggerCtr;
  TrapAction trapAction = TrapAction::Attack;
  int numberCanUse = 1;
  Platform::Handle<Platform::GameObject> trapAttack;
  Platform::Template effectHit;
  Platform::Event<int, int> eventShowNumberBullet;
  bool trap_inited = false;
  int currentUsing = 0;

  void Start() override;
  void Init() override;
  void SetupItem() override;
  void HanderTriggerEnter(Platform::GameObject* otherGo) override;
  void HanderTriggerExit(Platform::GameObject* otherGo) override;

  bool AutoLockHouse();

 private:
  void Arm();
  void Strike(Platform::Handle<Platform::GameObject> other);
  bool StrikePlayer(Platform::GameObject* other);
  bool StrikeNpc(Platform::GameObject* other);
  void AfterStrike();
  void ShowUses();
};

}  // namespace Ombrel::Item
