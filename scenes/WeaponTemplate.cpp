/*
 * Builds the melee weapons from a table, one registered template per row. Each is a handle and a
 * head stacked along Y, with one trigger box over the full length, and the MeleeCtr on the root
 * receives that box, the trigger relay, the grip and the swing speed.
 */
#include "scenes/WeaponTemplate.h"

#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ItemTemplates.h"
#include "scenes/TemplateParts.h"
#include "state/GameData.h"
#include "world/MeleeCtr.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// The number after the item id is the length and the last one is the animation speed multiplier.
const WeaponTemplate::Settings kWeapons[] = {
    {"weapon_baseball", "item_baseball", 0.9f, {0.8f, 0.6f, 0.35f, 1.0f}, 1.0f},
    {"weapon_frying_pan", "item_frying_pan", 0.7f, {0.25f, 0.25f, 0.28f, 1.0f}, 1.2f},
    {"weapon_hammer", "item_hammer", 0.8f, {0.55f, 0.55f, 0.6f, 1.0f}, 0.8f},
    {"weapon_sword", "item_sword", 1.1f, {0.8f, 0.85f, 0.9f, 1.0f}, 1.1f},
};

}  // namespace

void WeaponTemplate::Register() {
  for (const Settings& weapon : kWeapons) TemplateRegistry::Register(weapon.name, [weapon] { return Build(weapon); });
}

GameObject* WeaponTemplate::Build(const Settings& settings) {
  GameObject* root = GameObject::Create(settings.name);
  Transform* t = root->transform();
  // The handle takes 45% of the length and the head the rest, so the parts meet without a gap. For
  // the baseball bat, 0.9 long, the handle is 0.405 and the head 0.495, centred at 0.6525 and
  // ending at 0.9.
  const float handle = settings.length * 0.45f;
  TemplateParts::Box(t, "Handle", {0.0f, handle * 0.5f, 0.0f}, {0.06f, handle, 0.06f}, {0.35f, 0.2f, 0.1f, 1.0f}, false);
  const float head = settings.length - handle;
  TemplateParts::Box(t, "Head", {0.0f, handle + head * 0.5f, 0.0f}, {0.14f, head, 0.14f}, settings.color, false);
  auto* blade = root->AddComponent<BoxCollider>();
  blade->SetIsTrigger(true);
  blade->SetCenter({0.0f, settings.length * 0.5f, 0.0f});
  blade->SetSize({0.25f, settings.length, 0.25f});
  // The hit box starts switched off, so a weapon that is merely lying or carried touches nothing
  // until colliderDetect is enabled.
  blade->SetEnabled(false);
  GameObject* grip = GameObject::Create("PosHandle", t);
  grip->transform()->SetLocalPosition({0.0f, 0.05f, 0.0f});

  auto* relay = root->AddComponent<Ombrel::Utils::TriggerCtr>();
  auto* weapon = root->AddComponent<Pellor::Item::MeleeCtr>();
  weapon->triggerCtr = relay;
  weapon->ID = settings.name;
  weapon->data = Ombrel::GameData::GetItemDataById(settings.itemId);
  weapon->colliderDetect = blade;
  weapon->posHandle = grip->transform();
  // The weapon is modelled along Y, and a quarter turn about X brings that length onto Z.
  weapon->eulerHandle = {90.0f, 0.0f, 0.0f};
  weapon->anim_speed_multi = settings.animSpeed;
  weapon->effectHit = Template{ItemTemplates::kHitEffect};
  return root;
}

}  // namespace Hoardmania::Scenes
