/*
 * Switches an item between held, placed, dropped and previewed by setting its flags, collider and
 * scale. The public methods fetch the collider themselves, so they also work before the first
 * frame, and an item without one still changes its other state.
 */
#include "world/ItemCtr.h"

#include "platform/engine/Transform.h"
#include "world/ItemStrike.h"

namespace Ombrel::Item {

void ItemCtr::Start() {
  if (!inited) Init();
}

void ItemCtr::Init() {
  // Init must come before EquipItem, or this would mark a held item as not equipped.
  equiped = false;
  inited = true;
  // Running Init again after wear would lower the maximum: an item worn from 100 to 40 would get
  // 40.
  max_durability = durability;
  LoadComponent();
}

void ItemCtr::LoadComponent() {
  if (!colliderDetect) colliderDetect = GetComponent<Platform::Collider>();
}

void ItemCtr::EquipItem(Platform::GameObject* newUser, Character::PlayerCharacterEquipment*) {
  LoadComponent();
  user = newUser;
  isDrop = false;
  equiped = true;
  SetCollider(false, true);
}

void ItemCtr::UnequipItem(Character::PlayerCharacterEquipment*) {
  LoadComponent();
  user = nullptr;
  equiped = false;
  SetCollider(true, false);
  transform()->SetLocalScale(scale_drop);
}

// Unlike UnequipItem, this leaves user and the scale alone.
void ItemCtr::SetupItem() {
  LoadComponent();
  equiped = false;
  SetCollider(true, false);
}

void ItemCtr::Drop() {
  LoadComponent();
  if (colliderDetect) colliderDetect->SetEnabled(true);
  transform()->SetLocalScale(scale_drop);
}

void ItemCtr::SetIsKinematic(bool) { LoadComponent(); }

void ItemCtr::OnOffCollider(bool isOn) {
  LoadComponent();
  if (colliderDetect) colliderDetect->SetEnabled(isOn);
}

void ItemCtr::PreviewItem() {
  LoadComponent();
  // Stays set until EquipItem clears it.
  isDrop = true;
  if (colliderDetect) colliderDetect->SetEnabled(false);
}

Platform::Vector3 ItemCtr::UserPosition() const {
  if (user) return user->transform()->position();
  return transform()->position();
}

bool ItemCtr::IsUserOrPart(const Platform::GameObject* other) const { return ItemStrike::IsPartOf(other, user.get()); }

void ItemCtr::SetCollider(bool on, bool trigger) {
  if (!colliderDetect) return;
  colliderDetect->SetEnabled(on);
  colliderDetect->SetIsTrigger(trigger);
}

}  // namespace Ombrel::Item
