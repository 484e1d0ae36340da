/*
 * Builds the loading screen's objects directly in the scene, with no template in between. Two
 * small helpers place rects, either stretched over a parent or centred with an offset, and Build
 * stacks the parts in drawing order from the background up. The LoadingScene controller comes last
 * because it is handed the bar's fill and the label made before it.
 */
#include "scenes/LoadingScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LoadingScene.h"
#include "ui/PopupView.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// Above the main scene's HUD and popups, which load behind this screen.
constexpr int kLoadingSortingOrder = 1000;

// Follows the parent's size: the anchors span it and the size delta adds nothing.
RectTransform* Stretched(const std::string& name, RectTransform* parent) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  return rect;
}

// The position is an offset from the parent's centre with y upwards, so a negative y lies in the
// lower half.
RectTransform* Centred(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

}  // namespace

void LoadingScreen::Build() {
  GameObject* root = GameObject::Create("LoadingCanvas");
  RectTransform* rootRect = RectTransform::Ensure(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kLoadingSortingOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1280.0f, 720.0f});
  // A match of 1 scales by height alone: a screen 1440 high draws at 1440 / 720 = 2, whatever its
  // width.
  scaler->SetMatchWidthOrHeight(1.0f);

  auto* background = Stretched("Background", rootRect)->gameObject()->AddComponent<Image>();
  background->SetColor({0.16f, 0.22f, 0.36f, 1.0f});

  // Half the reference height is 360, so the bar's centre lies 360 - 220 = 140 units above the
  // bottom edge.
  RectTransform* track = Centred("SliderLoading", rootRect, {0.0f, -220.0f}, {720.0f, 36.0f});
  track->gameObject()->AddComponent<Image>()->SetColor({0.05f, 0.07f, 0.12f, 1.0f});
  auto* fill = Stretched("Fill", track)->gameObject()->AddComponent<Image>();
  fill->SetColor({0.36f, 0.85f, 0.36f, 1.0f});
  // The fill keeps the full size of the track and only its drawn share changes: an amount of 0.5
  // shows 360 of the 720 units. It starts at 0, so the bar is empty before the first progress.
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  fill->SetFillAmount(0.0f);

  RectTransform* labelRect = Centred("TxtLoadingPercent", rootRect, {0.0f, -170.0f}, {300.0f, 50.0f});
  auto* label = labelRect->gameObject()->AddComponent<Text>();
  label->SetFontSize(36.0f);
  label->SetAlignment(TextAlignment::Center);
  label->SetColor(Color::white());

  // The loading scene's own popup registry holds only the internet warning, so nothing else opens over the bar.
  RectTransform* popups = Stretched("Popups", rootRect);
  auto* registry = popups->gameObject()->AddComponent<Ombrel::UI::PopupView>();
  registry->lstContainer = {popups};
  // The fields are emptied one by one, so a template field added to PopupView keeps its own
  // initial value here until it gets a line too.
  registry->templateSetting = {};
  registry->templateConfirm = {};
  registry->templateCategoryBot = {};
  registry->templateInterBonus = {};
  registry->templateItems = {};
  registry->templateNativeOverlay = {};
  registry->templateDefensive = {};

  auto* controller = root->AddComponent<Ombrel::SceneManage::LoadingScene>();
  // The controller gets the fill and not the track, since the fill amount is what shows progress.
  controller->sliderLoading = fill;
  controller->txtLoadingPercent = label;
}

}  // namespace Hoardmania::Scenes
