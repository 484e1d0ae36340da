/*
 * Turns a transform the caller already owns into a finished label. Build makes it a scaled
 * world-space canvas, hangs the text lines on it through Line, and stores the parts in the
 * UICanvasInfo it adds, so later code reaches them through those fields and not by name.
 */
#include "scenes/BotLabelTemplate.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BillboardUI.h"
#include "ui/RainbowScrollText.h"
#include "ui/UICanvasInfo.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// The 300 by 160 canvas below comes out as 3 by 1.6 metres, as long as no parent is scaled.
constexpr float kLabelScale = 0.01f;  // canvas units to metres

// The box is 6 units taller than the font. Wrapping is off, so a long text runs on sideways
// instead of dropping onto the line below.
Text* Line(const std::string& name, RectTransform* parent, float y, float fontSize, Color color) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchoredPosition({0.0f, y});
  rect->SetSizeDelta({300.0f, fontSize + 6.0f});
  auto* text = rect->gameObject()->AddComponent<Text>();
  text->SetAlignment(TextAlignment::Center);
  text->SetFontSize(fontSize);
  text->SetColor(color);
  text->SetRaycastTarget(false);
  text->SetEnableWordWrapping(false);
  return text;
}

}  // namespace

void BotLabelTemplate::Build(Transform* labelRoot) {
  RectTransform* canvasRect = RectTransform::Ensure(labelRoot->gameObject());
  labelRoot->SetLocalScale(Vector3::one() * kLabelScale);
  canvasRect->gameObject()->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
  canvasRect->SetSizeDelta({300.0f, 160.0f});
  labelRoot->gameObject()->AddComponent<Ombrel::UI::BillboardUI>();

  auto* label = labelRoot->gameObject()->AddComponent<Ombrel::UI::UICanvasInfo>();
  label->txtRainbow = Line("TxtRainbow", canvasRect, 78.0f, 22.0f, {1.0f, 0.6f, 1.0f, 1.0f});
  label->txtRainbow->SetText("RAINBOW");
  label->txtName = Line("TxtName", canvasRect, 48.0f, 32.0f, Color::white());
  label->txtRarity = Line("TxtRarity", canvasRect, 16.0f, 24.0f, Color::white());
  label->txtCost = Line("TxtCost", canvasRect, -12.0f, 24.0f, {1.0f, 0.85f, 0.2f, 1.0f});
  label->txtIncome = Line("TxtIncome", canvasRect, -40.0f, 24.0f, {0.5f, 1.0f, 0.5f, 1.0f});
  // Sits on the name's own object and starts disabled, so the name stays plain white until the
  // effect is switched on.
  label->rainbowEffect = label->txtName->gameObject()->AddComponent<Ombrel::Helper::RainbowScrollText>();
  label->rainbowEffect->SetEnabled(false);

  RectTransform* bubble = RectTransform::Create("BoxTalk", canvasRect);
  bubble->SetAnchoredPosition({0.0f, 130.0f});
  bubble->SetSizeDelta({320.0f, 50.0f});
  bubble->gameObject()->AddComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.9f});
  label->boxTalk = bubble->gameObject();
  label->txtTalk = Line("TxtTalk", bubble, 0.0f, 24.0f, Color::black());
}

}  // namespace Hoardmania::Scenes
