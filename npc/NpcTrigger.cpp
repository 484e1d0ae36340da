/*
 * Passes a rival's trigger and collision events on to the houses and bounces it off gates. Trigger
 * events are filtered by tag, then the house is found in the collider's parents and told to add or
 * remove this transform as an invader. A gate collision stops the body, pushes it away and starts
 * a timed brake that FixedUpdate counts down and lifts.
 */
#include "npc/NpcTrigger.h"

#include "npc/NPCController.h"
#include "npc/NpcConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "state/GameUtils.h"
#include "world/HouseController.h"

namespace Ombrel::NPC {

using Building::HouseController;
using Utils::GameUtils;

Platform::Rigidbody* NpcTrigger::GetRig() { return GetComponent<Platform::Rigidbody>(); }

// Home stays null without a controller or a house, and OnTriggerEnter then reports nothing.
void NpcTrigger::Start() {
  controller = GetComponent<NPCController>();
  homeController = controller ? controller->houseController.get() : nullptr;
}

void NpcTrigger::OnTriggerEnter(Platform::Collider* other) {
  HouseController* home = homeController.get();
  if (home == nullptr || home->IsPlayerHouse || !controller || other == nullptr) return;
  if (!GameUtils::IsTagNameHouse(other->tag())) return;
  const HouseController* house = other->GetComponentInParent<HouseController>();
  if (house == nullptr || house->id == controller->npcId) return;
  OnHandleContactBuildingNpc(other->gameObject());
}

// Ownership is not checked here, unlike on entry, so leaving the rival's own house also asks for a
// removal.
void NpcTrigger::OnTriggerExit(Platform::Collider* other) {
  if (other == nullptr || !GameUtils::IsTagNameHouse(other->tag())) return;
  OnHandleExitBuildingNpc(other->gameObject());
}

void NpcTrigger::OnHandleContactBuildingNpc(Platform::GameObject* house) {
  if (house == nullptr) return;
  if (HouseController* target = house->GetComponentInParent<HouseController>()) target->DetectInvader(transform());
}

void NpcTrigger::OnHandleExitBuildingNpc(Platform::GameObject* house) {
  if (house == nullptr) return;
  if (HouseController* target = house->GetComponentInParent<HouseController>()) target->RemoveInvader(transform());
}

void NpcTrigger::OnCollisionEnter(const Platform::Collision& collision) {
  Platform::GameObject* other = collision.gameObject();
  if (other == nullptr || !controller || !GameUtils::IsTagGateHouse(other->tag())) return;
  PushNPCAwayFromGate(collision);
}

void NpcTrigger::PushNPCAwayFromGate(const Platform::Collision& collision) {
  auto* body = GetComponent<Platform::Rigidbody>();
  if (body == nullptr) return;
  // Clearing the velocity first makes the bounce independent of how fast the rival ran in. Without
  // a contact point there is no direction to push in, so the rival is only stopped.
  body->SetVelocity(Platform::Vector3::zero());
  if (collision.contactCount() == 0) return;
  Platform::Vector3 away = transform()->position() - collision.GetContact(0).point;
  // Dropping the height before normalising keeps the push horizontal and at full strength wherever
  // on the gate the contact lies.
  away.y = 0.0f;
  body->AddForce(away.normalized() * kGatePush, Platform::ForceMode::Impulse);
  BrakeBounce(*body);
}

// The bounce is many times harder than a knock-down; the drag stops it on the street and is lifted before the rival
// walks on.
void NpcTrigger::BrakeBounce(Platform::Rigidbody& body) {
  // The old drag is saved only when no brake is running. With a drag of 0, a second bounce 0.5 s
  // after the first would otherwise save 7.5 as the normal value and leave the rival slowed for
  // good.
  if (brakeTimeLeft_ <= 0.0f) dragBeforeBrake_ = body.drag();
  body.SetDrag(Tuning::kGateBounceDrag);
  brakeTimeLeft_ = Tuning::kGateBounceTime;
}

// The drag is restored once, in the step where the time left reaches zero or below; later steps
// return at the first line.
void NpcTrigger::FixedUpdate() {
  if (brakeTimeLeft_ <= 0.0f) return;
  brakeTimeLeft_ -= Platform::Time::fixedDeltaTime();
  if (brakeTimeLeft_ > 0.0f) return;
  if (auto* body = GetComponent<Platform::Rigidbody>()) body->SetDrag(dragBeforeBrake_);
}

}  // namespace Ombrel::NPC
