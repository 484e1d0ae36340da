#include "scenes/ItemTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "scenes/TemplateParts.h"
#include "scenes/TrapTemplate.h"
#include "scenes/TurretTemplate.h"
#include "scenes/VehicleTemplate.h"
#include "scenes/WeaponTemplate.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// A small burst of colour where a hit lands; whoever makes it gives it its lifetime.
GameObject* BuildHitEffect() {
  GameObject* root = GameObject::Create(ItemTemplates::kHitEffect);
  TemplateParts::Box(root->transform(), "Flash", Vector3::zero(), {0.4f, 0.4f, 0.4f}, {1.0f, 0.9f, 0.2f, 1.0f}, false);
  return root;
}

}  // namespace

void ItemTemplates::Register() {
  TemplateRegistry::Register(kHitEffect, BuildHitEffect);
  WeaponTemplate::Register();
  TrapTemplate::Register();
  TurretTemplate::Register();
  VehicleTemplate::Register();
}

}  // namespace Hoardmania::Scenes
