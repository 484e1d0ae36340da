#include "npc/NpcTrigger.h"

#include "npc/NPCController.h"
#include "platform/engine/GameObject.h"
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
  body->SetVelocity(Platform::Vector3::zero());
  if (collision.contactCount() == 0) return;
  Platform::Vector3 away = transform()->position() - collision.GetContact(0).point;
  away.y = 0.0f;
  body->AddForce(away.normalized() * kGatePush, Platform::ForceMode::Impulse);
}

}  // namespace Ombrel::NPC
