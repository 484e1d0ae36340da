/*
 * Adds a second layer of parts to a HUD that already stands, and builds a separate canvas for
 * popups. Build makes the popup canvas first, then looks the HUD and its inner parts up by object
 * name, so those names are the contract with HudCanvas. Alerts and the bonus button go into the
 * safe area, while the merge step and the flight effect work from the canvas root. Button clicks
 * hold handles to their views and do nothing once the view has gone.
 */
#include "scenes/HudPieces.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SpriteAtlas.h"
#include "scenes/HudCanvas.h"
#include "scenes/PopupParts.h"
#include "scenes/UiContent.h"
#include "ui/ButtonMergeView.h"
#include "ui/FlyAnim.h"
#include "ui/GameView.h"
#include "ui/HideAfterShown.h"
#include "ui/PopupView.h"
#include "ui/RewardBonusUI.h"
#include "ui/SoundBank.h"
#include "ui/SoundClickButton.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// The HUD canvas sets no sorting order of its own, so a positive one puts the popups in front of
// it.
constexpr int kPopupCanvasOrder = 20;
constexpr int kPopupLayers = 3;

// By name anywhere below `root`, inactive objects included.
Transform* FindBelow(Transform* root, const std::string& name) {
  // The search goes depth first and the first match wins, so a second object of the same name is
  // not reached. `root` itself is not compared.
  for (Transform* child : root->children()) {
    if (child->gameObject()->name() == name) return child;
    if (Transform* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

RectTransform* Placed(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// A sprite already in the atlas under this name is used as it is, and the colour and glyph passed
// here then have no effect. Otherwise a circle is drawn from them and added, so the next call
// finds it.
SpriteRef FlySprite(const std::string& name, Color colour, const std::string& glyph) {
  if (SpriteAtlas::Has(name)) return SpriteAtlas::Find(name);
  Sprite sprite;
  sprite.name = name;
  sprite.size = {125.0f, 125.0f};
  sprite.colour = colour;
  sprite.shape = SpriteShape::Circle;
  sprite.glyph = glyph;
  sprite.glyphColour = Color{0.35f, 0.2f, 0.0f, 1.0f};
  return SpriteAtlas::Add(sprite);
}

void BuildAlerts(Ombrel::GameView& view, RectTransform* root) {
  RectTransform* banner = Placed("PanelAlertRed", root, {0.5f, 1.0f}, {0.0f, -96.0f}, {760.0f, 64.0f});
  banner->gameObject()->AddComponent<Image>()->SetColor({0.85f, 0.1f, 0.1f, 0.85f});
  Text* text = PopupParts::Label("TxtAlert", root, {0.0f, 0.0f}, {760.0f, 64.0f}, "", 32.0f);
  // The text gets the banner's anchor, pivot, offset and size, so the two overlap exactly. It is a
  // sibling of the banner, not its child, which lets either be shown and timed out without the
  // other.
  RectTransform* textRect = text->rectTransform();
  textRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  textRect->SetPivot({0.5f, 1.0f});
  textRect->SetAnchoredPosition({0.0f, -96.0f});
  Text* native = PopupParts::Label("TxtAdsNative", root, {0.0f, 0.0f}, {400.0f, 40.0f}, "", 24.0f);
  native->rectTransform()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  native->rectTransform()->SetAnchoredPosition({0.0f, -190.0f});
  // The timer is put on both objects before they are switched off. The native-ad text gets no
  // timer, so nothing here hides it again once it is shown.
  for (GameObject* shown : {banner->gameObject(), text->gameObject()}) {
    shown->AddComponent<Ombrel::UI::HideAfterShown>()->seconds = 3.0f;
    shown->SetActive(false);
  }
  native->gameObject()->SetActive(false);
  view.panelAlertRed = banner->gameObject();
  view.txtAlert = text;
  view.txtAdsNative = native->gameObject();
}

void BuildRewardBonus(RectTransform* root) {
  RectTransform* rect = Placed("BtnRewardBonus", root, {0.0f, 0.5f}, {24.0f, 80.0f}, {170.0f, 96.0f});
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetColor({0.95f, 0.65f, 0.1f, 0.92f});
  auto* button = rect->gameObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  auto* bonus = rect->gameObject()->AddComponent<Ombrel::UI::RewardBonusUI>();
  // The icon and the count occupy the same rectangle, and the count starts out empty so that the
  // two do not overlap at first.
  Text* icon = PopupParts::Label("IconReward", rect, {0.0f, 0.0f}, {170.0f, 96.0f}, "x2 $", 36.0f);
  bonus->objIconReward = icon->gameObject();
  bonus->txtCount = PopupParts::Label("TxtCount", rect, {0.0f, 0.0f}, {170.0f, 96.0f}, "", 34.0f);
  Handle<Ombrel::UI::RewardBonusUI> target = bonus;
  button->onClick.Add([target] {
    if (target) target->OnClickRewardBonus();
  });
  rect->gameObject()->AddComponent<Ombrel::Helper::SoundClickButton>();
}

// Turns the HUD's own "BtnMerge" into the working merge button, or creates one of the same size
// and offset when there is none. Either way it ends up hidden.
void BuildMergeButton(RectTransform* root) {
  Transform* existing = FindBelow(root->transform(), "BtnMerge");
  RectTransform* rect = existing != nullptr ? RectTransform::Ensure(existing->gameObject())
                                            : Placed("BtnMerge", root, {1.0f, 0.5f}, {-460.0f, 40.0f}, {220.0f, 90.0f});
  // A button found in the HUD already has its background image from HudParts, so one is added just
  // to a new object.
  if (existing == nullptr) rect->gameObject()->AddComponent<Image>()->SetColor({0.6f, 0.3f, 0.85f, 0.9f});
  auto* view = rect->gameObject()->AddComponent<Ombrel::View::ButtonMergeView>();
  view->sourceImage = Placed("SourceImage", rect, {0.0f, 0.5f}, {8.0f, 8.0f}, {56.0f, 56.0f})
                          ->gameObject()->AddComponent<Image>();
  view->targetImage = Placed("TargetImage", rect, {1.0f, 0.5f}, {-8.0f, 8.0f}, {56.0f, 56.0f})
                          ->gameObject()->AddComponent<Image>();
  view->txtCost = PopupParts::Label("TxtCost", rect, {0.0f, -30.0f}, {200.0f, 30.0f}, "", 24.0f);
  // The cooldown shade is created after the pictures and the cost, so as the last sibling it draws
  // over them. It is as large as the button and starts at fill 0, which shows nothing; 0.25 would
  // cover a quarter turn. With raycasts off, presses still reach the button.
  auto* fill = Placed("CooldownFill", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, rect->sizeDelta())
                   ->gameObject()->AddComponent<Image>();
  fill->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Radial360);
  fill->SetFillAmount(0.0f);
  fill->SetRaycastTarget(false);
  view->cooldownFillImage = fill;
  // The existing Button is reused, and the click joins whatever listeners it already has.
  auto* button = rect->gameObject()->GetComponent<Button>();
  if (button == nullptr) button = rect->gameObject()->AddComponent<Button>();
  Handle<Ombrel::View::ButtonMergeView> target = view;
  button->onClick.Add([target] {
    if (target) target->OnClickMergeButton();
  });
  rect->gameObject()->SetActive(false);
}

void BuildFly(RectTransform* root) {
  const UiContent::Fly& fly = UiContent::Get().fly;
  RectTransform* rect = RectTransform::Create("FlyAnim", root);
  // The effect's rectangle covers the whole canvas, and canvasRect is that same root, so flights
  // are not confined to the safe area.
  PopupParts::Stretch(rect);
  auto* effect = rect->gameObject()->AddComponent<Ombrel::UI::Other::FlyAnim>();
  effect->SetSprites(FlySprite("fly_coin", fly.coinColor, "$"), FlySprite("fly_gem", fly.gemColor, ""));
  effect->claimCoinSound = Ombrel::SoundBank::Find(fly.claimCoinSound);
  effect->claimGemSound = Ombrel::SoundBank::Find(fly.claimGemSound);
  effect->canvasRect = root;
}

}  // namespace

void HudPieces::BuildPopupView() {
  GameObject* canvasObject = GameObject::Create(kPopupCanvas);
  RectTransform* root = RectTransform::Ensure(canvasObject);
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kPopupCanvasOrder);
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1280.0f, 720.0f});
  scaler->SetMatchWidthOrHeight(1.0f);
  auto* registry = canvasObject->AddComponent<Ombrel::UI::PopupView>();
  // Containers are pushed in creation order, so the index in lstContainer equals the layer number.
  // Later siblings draw on top, which makes Layer2 the front one and Layer0 the back.
  for (int layer = 0; layer < kPopupLayers; ++layer) {
    RectTransform* container = RectTransform::Create("Layer" + std::to_string(layer), root);
    PopupParts::Stretch(container);
    registry->lstContainer.push_back(container);
  }
}

void HudPieces::Build() {
  // This comes before the HUD lookup so that the early return below still leaves a popup registry
  // in place.
  BuildPopupView();
  GameObject* hud = GameObject::Find("HUD");
  if (hud == nullptr) {
    Log::Error("[HudPieces] no HUD canvas; the HUD pieces were not built");
    return;
  }
  RectTransform* root = RectTransform::Ensure(hud);
  // The pieces a player reads or presses join the HUD's own area, clear of the banner; the flights cross the screen.
  Transform* areaObject = FindBelow(hud->transform(), HudCanvas::kSafeArea);
  // Without a safe area the pieces fall back to the full canvas.
  RectTransform* area = areaObject != nullptr ? RectTransform::Ensure(areaObject->gameObject()) : root;
  auto* view = hud->AddComponent<Ombrel::GameView>();
  if (Transform* box = FindBelow(hud->transform(), "BoxMoney")) view->boxMoney = box;
  BuildAlerts(*view, area);
  BuildRewardBonus(area);
  // The search has to start at a parent of the existing button; from the root it is found wherever
  // it lies in the HUD. A newly made button would hang directly on the canvas.
  BuildMergeButton(root);
  BuildFly(root);
}

}  // namespace Hoardmania::Scenes
