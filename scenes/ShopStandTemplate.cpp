#include "scenes/ShopStandTemplate.h"

#include "platform/physics/BoxCollider.h"
#include "scenes/TemplateParts.h"
#include "state/TagName.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {
constexpr Color kCounter{0.35f, 0.55f, 0.9f, 1.0f};
constexpr Color kAwning{0.95f, 0.95f, 0.95f, 1.0f};
}  // namespace

// Nothing of the stand is solid: the bots' paths and the navigation mesh stay as the street makes them.
Ombrel::Building::ShopController* ShopStandTemplate::Build(Vector3 position) {
  GameObject* object = GameObject::Create(kName);
  object->SetTag(Ombrel::Utils::TagName::Tag_ShopDefensive);
  object->transform()->SetPosition(position);
  auto* touch = object->AddComponent<BoxCollider>();
  touch->SetIsTrigger(true);
  touch->SetCenter({0.0f, 0.75f, 0.0f});
  touch->SetSize({1.6f, 1.5f, 1.6f});
  TemplateParts::Box(object->transform(), "Counter", {0.0f, 0.45f, 0.0f}, {1.2f, 0.9f, 0.6f}, kCounter, false);
  TemplateParts::Box(object->transform(), "Awning", {0.0f, 1.9f, 0.0f}, {1.4f, 0.1f, 0.9f}, kAwning, false);
  TemplateParts::WorldLabel(object->transform(), "Canvas", {0.0f, 2.3f, 0.0f}, "SHOP");
  return object->AddComponent<Ombrel::Building::ShopController>();
}

}  // namespace Hoardmania::Scenes
