#include "scenes/SlotTemplate.h"

#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/HighlightEffect.h"
#include "scenes/TemplateParts.h"
#include "state/TagName.h"
#include "world/SlotController.h"

namespace Hoardmania::Scenes {

using namespace Platform;

void SlotTemplate::Register() {
  TemplateRegistry::Register(kName, [] { return Build(); });
}

GameObject* SlotTemplate::Build() {
  GameObject* root = GameObject::Create(kName);
  root->SetTag(Ombrel::Utils::TagName::Tag_Slot);
  root->SetLayer(TemplateParts::Layer("House"));  // bots pass the "House" layers, so a seated bot is no trigger pair
  auto* area = root->AddComponent<BoxCollider>();
  area->SetIsTrigger(true);
  area->SetCenter({0.0f, 0.5f, 0.0f});
  area->SetSize({1.2f, 1.0f, 1.2f});
  TemplateParts::Box(root->transform(), "Pad", {0.0f, 0.02f, 0.0f}, {1.4f, 0.04f, 1.4f}, {0.85f, 0.8f, 0.6f, 1.0f},
                     false);
  GameObject* container = GameObject::Create("Container", root->transform());
  root->AddComponent<HighlightEffect>();

  // Above the seated bot's own label (its lines reach about 2.4 m), so the two do not print over each other.
  Text* income = TemplateParts::WorldLabel(root->transform(), "Canvas", {0.0f, 2.9f, 0.0f}, "");
  GameObject* panel = income->transform()->parent()->gameObject();
  panel->SetActive(false);
  GameObject* vfx = GameObject::Create("VfxMerge", root->transform());
  vfx->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
  vfx->SetActive(false);

  auto* slot = root->AddComponent<Ombrel::Building::SlotController>();
  slot->container = container->transform();
  slot->uiCanvas = panel;
  slot->txtIncome = income;
  slot->vfxMerge = vfx;
  return root;
}

}  // namespace Hoardmania::Scenes
