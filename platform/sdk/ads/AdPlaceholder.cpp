#include "platform/sdk/ads/AdPlaceholder.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::Sdk {

namespace {

std::map<int, Handle<GameObject>>& shown() {
  static std::map<int, Handle<GameObject>> s;
  return s;
}
int nextId = 0;

GameObject* BuildPanel(const std::string& label, float x, float y, float width, float height, bool fullScreen) {
  GameObject* root = GameObject::Create("AdPlaceholder");
  RectTransform::Ensure(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(AdPlaceholder::kSortingOrder);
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
    panel->SetAnchoredPosition({x, static_cast<float>(Screen::height()) - y - height});
  }
  auto* image = panel->gameObject()->AddComponent<Image>();
  image->SetColor(Color{0.08f, 0.1f, 0.16f, 0.96f});

  RectTransform* caption = RectTransform::Create("Label", panel);
  caption->SetAnchors({0, 0}, {1, 1});
  caption->SetSizeDelta({0, 0});
  auto* text = caption->gameObject()->AddComponent<Text>();
  text->SetText(label);
  text->SetFontSize(fullScreen ? 40.0f : 18.0f);
  text->SetAlignment(TextAlignment::Center);
  text->SetColor(Color::yellow());
  text->SetRaycastTarget(false);
  return root;
}

int Add(const std::string& label, float x, float y, float width, float height, bool fullScreen) {
  int id = ++nextId;
  GameObject* root = Engine::currentOrNull() ? BuildPanel(label, x, y, width, height, fullScreen) : nullptr;
  shown()[id] = Handle<GameObject>(root);
  return id;
}

}  // namespace

int AdPlaceholder::Show(const std::string& label) { return Add(label, 0, 0, 0, 0, true); }

int AdPlaceholder::ShowAt(const std::string& label, float x, float y, float width, float height) {
  return Add(label, x, y, width, height, false);
}

void AdPlaceholder::Hide(int id) {
  auto it = shown().find(id);
  if (it == shown().end()) return;
  if (GameObject* root = it->second.get()) Object::Destroy(root);
  shown().erase(it);
}

int AdPlaceholder::shownCount() { return static_cast<int>(shown().size()); }

void AdPlaceholder::Reset() { shown().clear(); }

}  // namespace Platform::Sdk
