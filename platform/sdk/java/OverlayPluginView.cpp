/*
 * Draws the placeholder ad as a small UI tree: a root canvas, a coloured panel that is itself a
 * button, a label, and an optional close button inside the panel. Show builds the tree afresh and
 * Hide tears it down; the handles to the root and the two buttons are the only state between them.
 */
#include "platform/sdk/java/OverlayPluginView.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/sdk/java/OverlayPluginTuning.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::Sdk {

namespace {

// A rectangle hung from its parent's top-left corner; y grows downwards.
RectTransform* TopLeftRect(const std::string& name, Transform* parent, float x, float y, float w, float h) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // Anchor and pivot both sit at the top-left corner, and UI y grows upwards, so y is negated:
  // (10, 20) becomes an anchored position of (10, -20).
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({w, h});
  rect->SetAnchoredPosition({x, -y});
  return rect;
}

Text* AddLabel(RectTransform* parent, const std::string& text, float size) {
  RectTransform* rect = RectTransform::Create("Label", parent);
  // Anchors at opposite corners with a zero size delta stretch the label over its whole parent. It
  // is no raycast target, so taps reach the button beneath the text.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(TextAlignment::Center);
  label->SetColor(Color{1.0f, 0.9f, 0.3f, 1.0f});
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

void OverlayPluginView::Show(const OverlayPluginLayout& layout, std::function<void()> onClick,
                             std::function<void()> onClose) {
  // Clears an earlier drawing first, so two trees never coexist. Without an engine the handles
  // then stay empty and shown() is false.
  Hide();
  if (Engine::currentOrNull() == nullptr) return;
  GameObject* root = GameObject::Create("OverlayPluginView");
  RectTransform::Ensure(root);
  root->AddComponent<Canvas>()->SetSortingOrder(layout.banner ? OverlayPluginTuning::kBannerSortingOrder
                                                              : OverlayPluginTuning::kSortingOrder);
  SceneManager::DontDestroyOnLoad(root);
  root_ = root;

  // A full-screen ad loaded before the window changed size still ends at the screen's edges, its close control on it.
  float width = layout.width, height = layout.height;
  if (!layout.banner) {
    // On a 1280 wide screen, a 1920 wide ad at x 0 is cut to 1280.
    width = std::min(width, static_cast<float>(Screen::width()) - layout.x);
    height = std::min(height, static_cast<float>(Screen::height()) - layout.y);
  }
  RectTransform* panel = TopLeftRect("Ad", root->transform(), layout.x, layout.y, width, height);
  panel->gameObject()->AddComponent<Image>()->SetColor(Color{0.1f, 0.16f, 0.3f, 1.0f});
  auto* ad = panel->gameObject()->AddComponent<Button>();
  ad->onClick.Add(std::move(onClick));
  ad_ = ad;
  AddLabel(panel, layout.label, OverlayPluginTuning::kLabelSize);

  if (!layout.closeControl) return;
  const float size = OverlayPluginTuning::kCloseSize;
  // Placed relative to the panel, so layout.x is left out, and measured from the cut width: 1280
  // with an end inset of 16 gives 1280 - 16 - 64 = 1200.
  RectTransform* close = TopLeftRect("Close", panel->transform(), width - layout.insetEnd - size,
                                     layout.insetTop, size, size);
  close->gameObject()->AddComponent<Image>()->SetColor(Color{0.0f, 0.0f, 0.0f, 0.8f});
  auto* button = close->gameObject()->AddComponent<Button>();
  button->onClick.Add(std::move(onClose));
  close_ = button;
  AddLabel(close, "X", size * 0.6f);
}

void OverlayPluginView::Hide() {
  // A repeated call finds no root and destroys nothing, which lets Show and the destructor call
  // this at any time.
  if (GameObject* root = root_.get()) Object::Destroy(root);
  root_.Reset();
  ad_.Reset();
  close_.Reset();
}

}  // namespace Platform::Sdk
