/*
 * Builds popup pieces as objects with a rectangle and a graphic, each returned by the component a
 * caller is most likely to adjust. Root comes first, since the other builders need a parent
 * rectangle, and Button uses Label for its caption. No click handler is attached here; that is
 * left to the caller.
 */
#include "scenes/PopupParts.h"

#include "platform/engine/GameObject.h"
#include "scenes/ScreenParts.h"

namespace Hoardmania::Scenes {

using namespace Platform;

void PopupParts::Stretch(RectTransform* rect) {
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With the anchors on opposite corners the size is relative to the parent, so zero means exactly
  // as large as the parent.
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
}

RectTransform* PopupParts::Root(const std::string& name) {
  // The root has no parent yet; whoever shows the popup places it in a container.
  RectTransform* root = RectTransform::Create(name, static_cast<Transform*>(nullptr));
  Stretch(root);
  root->gameObject()->AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
  root->gameObject()->SetActive(false);
  return root;
}

Image* PopupParts::Window(RectTransform* root, Vector2 size, Color color) {
  RectTransform* rect = RectTransform::Create("Window", root);
  rect->SetSizeDelta(size);
  ScreenParts::KeepClear(rect, ScreenParts::kPopupPadding);
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Text* PopupParts::Label(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size,
                        const std::string& text, float fontSize) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetAlignment(TextAlignment::Center);
  label->SetFontSize(fontSize);
  label->SetColor(Color::white());
  label->SetRaycastTarget(false);
  label->SetText(text);
  return label;
}

Button* PopupParts::Button(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size,
                           const std::string& caption, Color color) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  // Inside this class plain Button names the method, so the type needs its namespace.
  auto* button = rect->gameObject()->AddComponent<Platform::Button>();
  button->SetTargetGraphic(image);
  // The caption covers the whole button but ignores raycasts, so a touch on the text reaches the
  // image beneath.
  Label("Text", rect, {0.0f, 0.0f}, size, caption, 28.0f);
  return button;
}

}  // namespace Hoardmania::Scenes
