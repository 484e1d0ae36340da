/*
 * Builds the placeable traps from a small table, with one registered template per row. Build
 * assembles the flat pad and a flattened striking part, then hands both, along with a trigger
 * relay and the row's settings, to the TrapCtr on the root, which runs the trap from there.
 */
#include "scenes/TrapTemplate.h"

#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ItemTemplates.h"
#include "scenes/TemplateParts.h"
#include "state/GameData.h"
#include "world/TrapCtr.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Item::TrapAction;

namespace {

constexpr float kPadSize = 1.2f;
constexpr float kPadHeight = 0.04f;

// Each row gives the template name, the item id, the action, the number of uses and the pad
// colour. The name also becomes the trap's ID.
const TrapTemplate::Settings kTraps[] = {
    {"trap_spike", "item_trap_spike", TrapAction::Attack, 2, {0.6f, 0.6f, 0.65f, 1.0f}},
    {"trap_bear", "item_trap_bear", TrapAction::AutoLock, 1, {0.55f, 0.35f, 0.2f, 1.0f}},
};

}  // namespace

void TrapTemplate::Register() {
  for (const Settings& trap : kTraps) TemplateRegistry::Register(trap.name, [trap] { return Build(trap); });
}

GameObject* TrapTemplate::Build(const Settings& settings) {
  GameObject* root = GameObject::Create(settings.name);
  Transform* t = root->transform();
  auto* pad = root->AddComponent<BoxCollider>();
  // Lifting the centre by half the height puts the underside at ground level: 0.04 * 0.5 = 0.02,
  // so the pad spans 0 to 0.04. The drawn box below uses the same numbers and must change with it.
  pad->SetCenter({0.0f, kPadHeight * 0.5f, 0.0f});
  pad->SetSize({kPadSize, kPadHeight, kPadSize});
  TemplateParts::Box(t, "Pad", {0.0f, kPadHeight * 0.5f, 0.0f}, {kPadSize, kPadHeight, kPadSize}, settings.color, false);
  GameObject* strike = GameObject::Create("TrapAttack", t);
  TemplateParts::Box(strike->transform(), "Spikes", {0.0f, 0.2f, 0.0f}, {kPadSize * 0.7f, 0.4f, kPadSize * 0.7f},
                     {0.85f, 0.85f, 0.9f, 1.0f}, false);
  // A Y scale of 0 hides the spikes by flattening them to the ground. The scale is on the parent,
  // so it also shrinks the child's 0.2 offset and the base stays at 0: at scale 0.5 the spikes
  // span 0 to 0.2, at 1 they span 0 to 0.4.
  strike->transform()->SetLocalScale({1.0f, 0.0f, 1.0f});

  auto* relay = root->AddComponent<Ombrel::Utils::TriggerCtr>();
  auto* trap = root->AddComponent<Ombrel::Item::TrapCtr>();
  trap->ID = settings.name;
  // The item data is looked up on each build and not in Register, so registering does not depend
  // on it.
  trap->data = Ombrel::GameData::GetItemDataById(settings.itemId);
  trap->colliderDetect = pad;
  trap->triggerCtr = relay;
  trap->trapAction = settings.action;
  trap->numberCanUse = settings.uses;
  trap->trapAttack = strike;
  trap->effectHit = Template{ItemTemplates::kHitEffect};
  GameObject* grip = GameObject::Create("PosHandle", t);
  trap->posHandle = grip->transform();
  trap->scale_drop = Vector3::one();
  return root;
}

}  // namespace Hoardmania::Scenes
