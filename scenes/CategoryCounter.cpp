/*
 * Finds the catalogue button by name, hangs a dark strip with an empty text on it and hands that
 * text to a CategoryCountUI to fill.
 */
#include "scenes/CategoryCounter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ScreenParts.h"
#include "ui/CategoryCountUI.h"

namespace Hoardmania::Scenes {

using namespace Platform;

// The HUD has to exist before this runs: the button is looked up once, with no later retry.
void CategoryCounter::Attach() {
  GameObject* button = GameObject::Find(kButton);
  auto* buttonRect = button != nullptr ? button->GetComponent<RectTransform>() : nullptr;
  if (buttonRect == nullptr) {
    Log::Warning("[CategoryCounter] no '" + std::string(kButton) + "' on the HUD; the catalogue count is not shown");
    return;
  }
  RectTransform* rect = ScreenParts::Rect("TxtCountCategory", buttonRect, {0.5f, 0.0f}, {0.0f, -30.0f},
                                          {110.0f, 28.0f});
  // The strip ignores raycasts, so it takes no presses itself.
  ScreenParts::Panel(rect, {0.0f, 0.0f, 0.0f, 0.55f})->SetRaycastTarget(false);
  auto* counter = rect->gameObject()->AddComponent<Ombrel::UI::CategoryCountUI>();
  counter->txtCount = ScreenParts::Label(ScreenParts::Fill("Text", rect), "", 20.0f);
}

}  // namespace Hoardmania::Scenes
