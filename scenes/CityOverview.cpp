#include "scenes/CityOverview.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/ContentLibrary.h"
#include "state/RuntimeLongVariable.h"

namespace Hoardmania::Scenes {

using namespace Platform;

void CityOverview::BuildCamera() {
  if (Camera::main() != nullptr) return;
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition({0.0f, 52.0f, -58.0f});
  go->transform()->LookAt({0.0f, 17.0f, -4.0f});
  auto* camera = go->AddComponent<Camera>();
  camera->SetFieldOfView(50.0f);
  camera->SetFarClipPlane(300.0f);
}

void CityOverview::BuildHud() {
  GameObject* root = GameObject::Create("HUD");
  RectTransform::Ensure(root);
  root->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1280.0f, 720.0f});
  scaler->SetMatchWidthOrHeight(1.0f);

  RectTransform* box = RectTransform::Create("BoxMoney", root->transform());
  box->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  box->SetPivot({0.0f, 1.0f});
  box->SetAnchoredPosition({24.0f, -24.0f});
  box->SetSizeDelta({220.0f, 56.0f});
  auto* panel = box->gameObject()->AddComponent<Image>();
  panel->SetColor({0.12f, 0.12f, 0.18f, 0.85f});

  RectTransform* label = RectTransform::Create("TxtCoin", box);
  label->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  label->SetAnchoredPosition({0.0f, 0.0f});
  label->SetSizeDelta({220.0f, 56.0f});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(32.0f);
  text->SetAlignment(TextAlignment::Center);
  text->SetColor({1.0f, 0.85f, 0.2f, 1.0f});
  auto* coins = label->gameObject()->AddComponent<Ombrel::UI::RuntimeLongVariable>();
  coins->variableSO = Ombrel::ContentLibrary::CoinValue();
  coins->variableTxt = text;
}

}  // namespace Hoardmania::Scenes
