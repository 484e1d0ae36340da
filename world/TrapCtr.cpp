/*
 * Takes a trap through placing, arming, striking, and re-arming or removal, with trap_inited as
 * the gate: contacts count only while it is true. SetupItem scales the trap in and Arm sinks the
 * striking part, after which the gate opens. HanderTriggerEnter closes it and schedules Strike,
 * which charges a use if the strike reports one spent and leaves the rest to AfterStrike.
 */
#include "world/TrapCtr.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "state/TagName.h"
#include "world/HouseController.h"
#include "world/ItemController.h"
#include "world/ItemStrike.h"
#include "world/WorldTuning.h"

namespace Ombrel::Item {

namespace {

// The house of the rival whose body is `user`: the registry knows each rival house's owner.
Building::HouseController* RivalHouseOf(const Platform::GameObject* user) {
  for (Building::HouseController* house : Building::HouseController::GetAllHouse(false))
    if (house->ownerNPC && house->ownerNPC->gameObject() == user) return house;
  return nullptr;
}

}  // namespace

void TrapCtr::Start() {
  if (!inited) Init();
  // A TriggerCtr already on the object is reused; a new one is added only when there is none.
  if (!triggerCtr) triggerCtr = GetComponent<Utils::TriggerCtr>();
  if (!triggerCtr) triggerCtr = gameObject()->AddComponent<Utils::TriggerCtr>();
  triggerCtr->Init(this);
}

void TrapCtr::Init() { ItemCtr::Init(); }

void TrapCtr::SetupItem() {
  ItemCtr::SetupItem();
  if (trapAttack) trapAttack->transform()->SetLocalScale(Platform::Vector3::one());
  Platform::Handle<TrapCtr> self(this);
  Platform::Tween::DOScale(transform(), 1.0f, Tuning::kTrapScaleInSeconds)
      ->SetLink(gameObject())
      ->OnComplete([self] {
        if (self) self->Arm();
      });
  // At least one use: a numberCanUse of 0 or less still gives a trap that strikes once.
  currentUsing = std::max(numberCanUse, 1);
  ShowUses();
}

void TrapCtr::Arm() {
  // Levels the trap and keeps only its heading: angles (10, 90, 5) become (0, 90, 0).
  transform()->SetEulerAngles(Platform::Vector3(0.0f, transform()->eulerAngles().y, 0.0f));
  if (!trapAttack) {
    trap_inited = true;
    return;
  }
  Platform::Handle<TrapCtr> self(this);
  Platform::Tween::DOScaleY(trapAttack->transform(), 0.0f, Tuning::kTrapSinkSeconds)
      ->SetLink(gameObject())
      ->OnComplete([self] {
        if (self) self->trap_inited = true;
      });
}

void TrapCtr::HanderTriggerEnter(Platform::GameObject* otherGo) {
  if (otherGo == nullptr || !trap_inited || IsUserOrPart(otherGo)) return;
  if (!ItemStrike::IsPlayer(otherGo) && !ItemStrike::IsNpc(otherGo)) return;
  // Closed before the delay starts, so a second character stepping on meanwhile cannot cause
  // another strike.
  trap_inited = false;
  Platform::Log::Info("trap sprung by " + otherGo->tag());
  if (trapAttack)
    Platform::Tween::DOScaleY(trapAttack->transform(), 1.0f, Tuning::kTrapRiseSeconds)->SetLink(gameObject());
  Platform::Handle<TrapCtr> self(this);
  Platform::Handle<Platform::GameObject> other(otherGo);
  Platform::Tween::DelayedCall(Tuning::kTrapStrikeDelay, [self, other] {
    if (self) self->Strike(other);
  })->SetLink(gameObject());
}

void TrapCtr::HanderTriggerExit(Platform::GameObject*) {}

// The character may be gone by the time the strike lands: then nothing happens and the trap arms again.
void TrapCtr::Strike(Platform::Handle<Platform::GameObject> other) {
  if (!other || other->IsDestroying()) {
    trap_inited = true;
    return;
  }
  const bool spent = ItemStrike::IsPlayer(other.get()) ? StrikePlayer(other.get()) : StrikeNpc(other.get());
  // Only a refused lock is not charged. With two uses, the first charged strike leaves 1 and the
  // trap re-arms; the second leaves 0 and it is destroyed.
  if (spent) currentUsing -= 1;
  AfterStrike();
}

bool TrapCtr::StrikePlayer(Platform::GameObject* other) {
  if (trapAction == TrapAction::AutoLock) return AutoLockHouse();
  if (trapAction == TrapAction::Attack) ItemStrike::StrikePlayer(other, transform()->position(), effectHit);
  return true;
}

bool TrapCtr::StrikeNpc(Platform::GameObject* other) {
  if (ItemStrike::FindNpcBody(other) == nullptr) return true;
  if (trapAction == TrapAction::AutoLock) return AutoLockHouse();
  if (trapAction == TrapAction::Attack) ItemStrike::StrikeNpc(other, UserPosition(), effectHit);
  return true;
}

void TrapCtr::AfterStrike() {
  ShowUses();
  if (currentUsing <= 0) {
    Platform::Object::Destroy(gameObject(), Tuning::kTrapDestroyDelay);
    // trap_inited stays false here, so the trap cannot be sprung while it waits to be destroyed.
    return;
  }
  trap_inited = true;
}

// False means no lock was set, be it for want of an owner, a house or its lock, or because the
// lock refused; the strike methods pass it on as a use not spent.
bool TrapCtr::AutoLockHouse() {
  if (!user) return false;
  Building::HouseController* house =
      user->CompareTag(Utils::TagName::Tag_Player) ? Building::HouseController::GetPlayerHouse() : RivalHouseOf(user.get());
  if (house == nullptr || !house->itemLockFree) return false;
  return house->itemLockFree->SetAutoLockGate();
}

void TrapCtr::ShowUses() { eventShowNumberBullet.Invoke(currentUsing, std::max(numberCanUse, 1)); }

}  // namespace Ombrel::Item
