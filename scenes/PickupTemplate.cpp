/*
 * Turns one data node of a pick-up into a scene object in two steps: Read fills a plain Settings
 * value, and Build makes the object at a position from it. Build hands the ItemController direct
 * pointers to the ad marker, the gauge and the label, so it need not look them up by name. Nothing
 * is kept between calls, and the caller gets the controller back, not the object.
 */
#include "scenes/PickupTemplate.h"

#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/TemplateParts.h"
#include "state/TagName.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Controller::Item_type;
using Ombrel::Controller::ItemController;

namespace {

// Read casts these numbers straight to Item_type, so each must equal the enumerator of its name:
// "Shield" becomes 4.
constexpr EnumName kKinds[] = {{"Item", 1}, {"Fashion", 2}, {"Shield", 4}, {"Defensive", 5}};
constexpr float kGaugeScale = 0.01f;  // canvas units to metres

Color KindColor(Item_type type) {
  switch (type) {
    case Item_type::Fashion: return {0.85f, 0.4f, 0.8f, 1.0f};
    case Item_type::Shield: return {0.3f, 0.85f, 0.9f, 1.0f};
    case Item_type::Defensive: return {0.9f, 0.45f, 0.2f, 1.0f};
    default: return {0.95f, 0.8f, 0.25f, 1.0f};
  }
}

// A round gauge facing the street, filled while the avatar holds still on the pad.
Image* BuildGauge(Transform* parent) {
  RectTransform* canvas = RectTransform::Create("Gauge", parent);
  canvas->transform()->SetLocalPosition({0.0f, 2.1f, 0.0f});
  canvas->transform()->SetLocalScale(Vector3::one() * kGaugeScale);
  canvas->gameObject()->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
  // At kGaugeScale, 60 canvas units come to 60 * 0.01 = 0.6 m across.
  canvas->SetSizeDelta({60.0f, 60.0f});
  auto* image = canvas->gameObject()->AddComponent<Image>();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillAmount(0.0f);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

PickupTemplate::Settings PickupTemplate::Read(const DataNode& node) {
  Settings settings;
  settings.id = node["id"].Require().String();
  settings.type = static_cast<Item_type>(node["itemType"].Enum(kKinds, static_cast<int>(Item_type::Item)));
  settings.rewardTarget = node["rewardTarget"].Int32(0);
  // The fallbacks 0 and 60 repeat the initial values in Settings; change both together.
  settings.timeCountdown = node["timeCountdown"].Float(60.0f);
  return settings;
}

ItemController* PickupTemplate::Build(const Settings& settings, Vector3 position) {
  GameObject* object = GameObject::Create("Pickup_" + settings.id);
  object->SetTag(Ombrel::Utils::TagName::Tag_Item);
  object->transform()->SetPosition(position);
  auto* touch = object->AddComponent<BoxCollider>();
  touch->SetIsTrigger(true);
  // A centre at 0.5 with a height of 1 puts the bottom of the trigger at the object's origin, so
  // `position` is a point on the ground. The pad follows the same rule: centre 0.03, height 0.06.
  touch->SetCenter({0.0f, 0.5f, 0.0f});
  touch->SetSize({1.0f, 1.0f, 1.0f});
  const Color color = KindColor(settings.type);
  TemplateParts::Box(object->transform(), "Pad", {0.0f, 0.03f, 0.0f}, {0.9f, 0.06f, 0.9f}, color, false);
  TemplateParts::Box(object->transform(), "Prize", {0.0f, 0.6f, 0.0f}, {0.4f, 0.4f, 0.4f}, color, false);
  GameObject* ads = TemplateParts::Box(object->transform(), "GroupAds", {0.0f, 1.1f, 0.0f}, {0.3f, 0.2f, 0.05f},
                                       {1.0f, 0.8f, 0.1f, 1.0f}, false);
  // The fields are filled after the component is added, so code that runs during AddComponent
  // still sees its defaults.
  auto* item = object->AddComponent<ItemController>();
  item->id = settings.id;
  item->itemType = settings.type;
  item->rewardTarget = settings.rewardTarget;
  item->timeCountdown = settings.timeCountdown;
  item->groupAds = ads;
  item->imgWaitReward = BuildGauge(object->transform());
  item->txtCanvas = TemplateParts::WorldLabel(object->transform(), "Canvas", {0.0f, 1.6f, 0.0f}, "");
  return item;
}

}  // namespace Hoardmania::Scenes
