/*
 * Builds one canvas object carrying two children hung from its top edge, a captioned button and a
 * bare area, and puts the Example component on the canvas object itself. Build wires the button,
 * the area and the ad unit id into the component in the same call, so a caller gets it back
 * complete.
 */
#include "ads/native_overlay/sample/ExampleScene.h"

#include "ads/native_overlay/RectLayoutDebugger.h"
#include "ads/native_overlay/sample/Example.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

Platform::RectTransform* TopCentre(const std::string& name, Platform::Transform* parent, float y,
                                   Platform::Vector2 size) {
  Platform::RectTransform* rect = Platform::RectTransform::Create(name, parent);
  // Both anchors sit at the middle of the parent's top edge and the pivot at the element's own
  // top, so the position measures top edge to top edge.
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeDelta(size);
  // y counts downwards and is negated: the button spans 40 to 120, and the area starts at 160.
  rect->SetAnchoredPosition({0.0f, -y});
  return rect;
}

}  // namespace

Example* ExampleScene::Build(const std::string& adUnitId) {
  Platform::GameObject* root = Platform::GameObject::Create("ExampleCanvas");
  Platform::RectTransform::Ensure(root);
  root->AddComponent<Platform::Canvas>();

  Platform::RectTransform* button = TopCentre("CallAndroidActivityButton", root->transform(), 40.0f, {360, 80});
  button->gameObject()->AddComponent<Platform::Image>()->SetColor({0.2f, 0.45f, 0.25f, 1.0f});
  auto* pressable = button->gameObject()->AddComponent<Platform::Button>();
  Platform::RectTransform* caption = Platform::RectTransform::Create("Label", button);
  // Anchors on opposite corners with a zero size delta stretch the caption over the whole 360 by
  // 80 button.
  caption->SetAnchors({0, 0}, {1, 1});
  caption->SetSizeDelta({0, 0});
  auto* text = caption->gameObject()->AddComponent<Platform::Text>();
  text->SetText("Show native overlay");
  text->SetAlignment(Platform::TextAlignment::Center);
  // The caption covers the button, so it must not catch the pointer itself.
  text->SetRaycastTarget(false);

  Platform::RectTransform* area = TopCentre("AdArea", root->transform(), 160.0f, {600, 120});
  area->gameObject()->AddComponent<Zelto::Monetize::Ads::RectLayoutDebugger>();

  auto* example = root->AddComponent<Example>();
  example->callAndroidActivityButton = pressable;
  example->rectTransform = area;
  example->adUnitId = adUnitId;
  return example;
}
