/*
 * Builds two popup object trees in code and hands their builders to the template registry. Small
 * helpers create a rect, place it and hang an image, text or button on it; the two builders
 * combine these and store the parts their popup component works with in its public fields.
 * Register reads the bonus list and binds it to the first builder, so later popups show the
 * amounts read at that moment. Each builder switches its root off as its last step, after the tree
 * is complete.
 */
#include "scenes/AdPopupTemplates.h"

#include <string>

#include "ads/PopupInterBonus.h"
#include "ads/PopupNativeOverlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/AdsSettings.h"
#include "scenes/ScreenParts.h"
#include "ui/PopupTemplates.h"

namespace Hoardmania::Scenes {

using namespace Platform;
namespace Names = Ombrel::UI::PopupTemplates;

namespace {

const Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
const Color kWindow{0.14f, 0.16f, 0.24f, 0.97f};
const Color kClaim{0.2f, 0.7f, 0.3f, 1.0f};
const Color kOff{0.3f, 0.34f, 0.48f, 1.0f};
const Color kOn{0.95f, 0.75f, 0.15f, 1.0f};

// Anchors on opposite corners with a zero size delta give the rect exactly its parent's size,
// whatever that is. Both popup roots pass a null parent and so start outside any canvas.
RectTransform* Stretched(const std::string& name, Transform* parent) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  return rect;
}

RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size, Color color) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  rect->gameObject()->AddComponent<Image>()->SetColor(color);
  return rect;
}

Text* Label(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size, const std::string& text,
            float fontSize) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(TextAlignment::Center);
  // The text lies over the button or cell it captions, so it must not catch the pointer hits meant
  // for the graphic beneath it.
  label->SetRaycastTarget(false);
  return label;
}

// Box has to run first, because it adds the image that the button then takes as its target
// graphic.
Button* Labelled(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size,
                 const std::string& caption, Color color) {
  RectTransform* rect = Box(name, parent, position, size, color);
  auto* button = rect->gameObject()->AddComponent<Button>();
  button->SetTargetGraphic(rect->gameObject()->GetComponent<Image>());
  Label("Text", rect, {0.0f, 0.0f}, size, caption, 30.0f);
  return button;
}

GameObject* BuildInterBonus(const std::vector<int>& bonuses) {
  RectTransform* root = Stretched(Names::kInterBonus, nullptr);
  root->gameObject()->AddComponent<Image>()->SetColor(kBackdrop);
  auto* popup = root->gameObject()->AddComponent<Ombrel::UI::PopupInterBonus>();
  popup->bonusInter.assign(bonuses.begin(), bonuses.end());
  RectTransform* window = Box("Window", root, {0.0f, 0.0f}, {720.0f, 420.0f}, kWindow);
  ScreenParts::KeepClear(window, ScreenParts::kPopupPadding);
  popup->txtCountdown = Label("TxtCountdown", window, {0.0f, 140.0f}, {680.0f, 70.0f}, "ADS IN 3 SECOND", 40.0f);
  auto* group = window->gameObject()->AddComponent<ToggleGroup>();
  // Centres the row: cells sit 200 apart, so the first starts half the row's span to the left.
  // Three bonuses give -200, 0 and 200, two give -100 and 100. The test for an empty list keeps
  // the unsigned size from wrapping round when one is subtracted.
  float left = -0.5f * 200.0f * static_cast<float>(bonuses.size() - (bonuses.empty() ? 0 : 1));
  for (size_t i = 0; i < bonuses.size(); ++i) {
    RectTransform* cell = Box("Bonus" + std::to_string(i), window, {left + 200.0f * static_cast<float>(i), 10.0f},
                              {180.0f, 110.0f}, kOff);
    auto* toggle = cell->gameObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(cell->gameObject()->GetComponent<Image>());
    toggle->SetGraphic(Box("Mark", cell, {0.0f, -40.0f}, {160.0f, 12.0f}, kOn)->gameObject()->GetComponent<Image>());
    toggle->SetGroup(group);
    // A tap cannot switch these toggles, so the selection changes only from code.
    toggle->SetInteractable(false);
    Label("Amount", cell, {0.0f, 10.0f}, {170.0f, 60.0f}, "+" + std::to_string(bonuses[i]), 34.0f);
    // Toggles are pushed in list order, so togglesBonus[i] belongs to bonusInter[i]; keep the two
    // the same length.
    popup->togglesBonus.push_back(toggle);
  }
  Button* claim = Labelled("BtnClaim", window, {0.0f, -140.0f}, {300.0f, 80.0f}, "CLAIM", kClaim);
  popup->btnClaim = claim;
  // The callback keeps a handle instead of the raw pointer and tests it, so a click after the
  // popup is destroyed does nothing.
  Handle<Ombrel::UI::PopupInterBonus> target = popup;
  claim->onClick.Add([target] {
    if (target) target->OnClaimBonus();
  });
  root->gameObject()->SetActive(false);
  return root->gameObject();
}

GameObject* BuildNativeOverlay() {
  RectTransform* root = Stretched(Names::kNativeOverlay, nullptr);
  root->gameObject()->AddComponent<Image>()->SetColor(kBackdrop);
  auto* popup = root->gameObject()->AddComponent<Ombrel::Popup::PopupNativeOverlay>();
  popup->layerPopup = 1;
  RectTransform* corner = RectTransform::Create("Corner", root);
  // Both anchors at (1, 1) pin the strip to the top right corner, and the negative offset then
  // moves it inward by the same amount at any screen size.
  corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  corner->SetAnchoredPosition({-90.0f, -60.0f});
  corner->SetSizeDelta({160.0f, 90.0f});
  ScreenParts::KeepClear(corner);
  popup->btnClose = Labelled("BtnClose", corner, {0.0f, 0.0f}, {160.0f, 70.0f}, "CLOSE", kOff);
  RectTransform* box = Box("BoxText", corner, {-180.0f, 0.0f}, {220.0f, 70.0f}, kWindow);
  popup->boxText = box->gameObject();
  RectTransform* ring = Box("Ring", box, {-80.0f, 0.0f}, {50.0f, 50.0f}, kOn);
  auto* fill = ring->gameObject()->GetComponent<Image>();
  // A filled image can be drawn in part, by its fill amount, which is what lets the ring show a
  // countdown.
  fill->SetType(Image::Type::Filled);
  popup->imgCountdown = fill;
  popup->txtCountdown = Label("TxtCountdown", box, {25.0f, 0.0f}, {160.0f, 60.0f}, "3", 20.0f);
  root->gameObject()->SetActive(false);
  return root->gameObject();
}

}  // namespace

void AdPopupTemplates::Register() {
  // The lambda below copies this list, so it outlives the call and the file is not read again for
  // each popup built.
  std::vector<int> bonuses = AdsSettings::Load().bonusInter;
  TemplateRegistry::Register(Names::kInterBonus, [bonuses] { return BuildInterBonus(bonuses); });
  TemplateRegistry::Register(Names::kNativeOverlay, BuildNativeOverlay);
}

}  // namespace Hoardmania::Scenes
