#include "platform/sdk/ads/AdPlaceholder.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::Sdk {

namespace {

// The handles are weak: if a panel's object is destroyed elsewhere, its entry reads as null but is
// still counted until Hide or Reset.
std::map<int, Handle<GameObject>>& shown() {
  static std::map<int, Handle<GameObject>> s;
  return s;
}
int nextId = 0;

Text* AddLabel(RectTransform* parent, const std::string& label, float size) {
  RectTransform* caption = RectTransform::Create("Label", parent);
  // Anchors at opposite corners with a zero size delta stretch the label over its whole parent.
  caption->SetAnchors({0, 0}, {1, 1});
  caption->SetSizeDelta({0, 0});
  auto* text = caption->gameObject()->AddComponent<Text>();
  text->SetText(label);
  text->SetFontSize(size);
  text->SetAlignment(TextAlignment::Center);
  text->SetColor(Color::yellow());
  // The text lies over the close button, so it must not catch the clicks meant for it.
  text->SetRaycastTarget(false);
  return text;
}

// Pressing the button only runs `onClose`; the panel stays until Hide is called with its id.
void AddClose(RectTransform* panel, std::function<void()> onClose) {
  RectTransform* close = RectTransform::Create("Close", panel);
  close->SetAnchors({1, 1}, {1, 1});
  close->SetPivot({1, 1});
  close->SetSizeDelta({AdPlaceholder::kCloseSize, AdPlaceholder::kCloseSize});
  // Anchor and pivot are both the top-right corner, so negative offsets move the button left and
  // down, into the panel.
  close->SetAnchoredPosition({-AdPlaceholder::kCloseInset, -AdPlaceholder::kCloseInset});
  auto* image = close->gameObject()->AddComponent<Image>();
  image->SetColor(Color{0.0f, 0.0f, 0.0f, 0.8f});
  auto* button = close->gameObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  button->onClick.Add(std::move(onClose));
  AddLabel(close, "X", AdPlaceholder::kCloseSize * 0.6f);
}

GameObject* BuildPanel(const std::string& label, float x, float y, float width, float height, bool fullScreen,
                       std::function<void()> onClose) {
  GameObject* root = GameObject::Create("AdPlaceholder");
  RectTransform::Ensure(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(AdPlaceholder::kSortingOrder);
  // Keeps the panel across scene loads, so an ad does not vanish when the game changes scene.
  SceneManager::DontDestroyOnLoad(root);

  RectTransform* panel = RectTransform::Create("Panel", root->transform());
  if (fullScreen) {
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
  } else {
    // Top-left pixel rectangle onto the canvas, whose units are pixels with the origin at the bottom left.
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({width, height});
    // Flips y from top-down to bottom-up: on a screen 1000 high, y 100 and height 50 put the lower
    // edge at 850.
    panel->SetAnchoredPosition({x, static_cast<float>(Screen::height()) - y - height});
  }
  auto* image = panel->gameObject()->AddComponent<Image>();
  image->SetColor(Color{0.08f, 0.1f, 0.16f, 0.96f});
  AddLabel(panel, label, fullScreen ? 40.0f : 18.0f);
  if (fullScreen && onClose) AddClose(panel, std::move(onClose));
  return root;
}

int Add(const std::string& label, float x, float y, float width, float height, bool fullScreen,
        std::function<void()> onClose = nullptr) {
  // Incremented before use, so the first id is 1.
  int id = ++nextId;
  GameObject* root =
      Engine::currentOrNull() ? BuildPanel(label, x, y, width, height, fullScreen, std::move(onClose)) : nullptr;
  // Recorded even without an engine, with a null handle, so ids and shownCount work the same
  // there.
  shown()[id] = Handle<GameObject>(root);
  return id;
}

}  // namespace

int AdPlaceholder::Show(const std::string& label, std::function<void()> onClose) {
  // The zero rectangle is ignored, because a full-screen panel is sized by its anchors.
  return Add(label, 0, 0, 0, 0, true, std::move(onClose));
}

void AdPlaceholder::Hide(int id) {
  auto it = shown().find(id);
  // An unknown id, or hiding the same one twice, does nothing.
  if (it == shown().end()) return;
  if (GameObject* root = it->second.get()) Object::Destroy(root);
  shown().erase(it);
}

int AdPlaceholder::shownCount() { return static_cast<int>(shown().size()); }

// Clears the records only. `nextId` keeps counting, so an id from before cannot hide a later
// panel.
void AdPlaceholder::Reset() { shown().clear(); }

}  // namespace Platform::Sdk
