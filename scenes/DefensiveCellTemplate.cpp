/*
 * Builds one cell of the defensive bar and wires its icon, count and toggle into the
 * DefensiveInventoryChildView that drives it.
 */
#include "scenes/DefensiveCellTemplate.h"

#include "platform/engine/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "player/DefensiveInventoryChildView.h"
#include "scenes/HudParts.h"

namespace Hoardmania::Scenes {

using namespace Platform;

void DefensiveCellTemplate::Register() { TemplateRegistry::Register(kName, Build); }

GameObject* DefensiveCellTemplate::Build() {
  RectTransform* root = RectTransform::Create(kName);
  root->SetSizeDelta({96.0f, 96.0f});
  auto* frame = root->gameObject()->AddComponent<Image>();
  frame->SetColor({0.12f, 0.12f, 0.18f, 0.85f});
  // Created before the icon and the count, so as an earlier sibling it is drawn beneath them and
  // its translucent yellow tints just the frame.
  Image* selected = HudParts::Panel("Selected", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f},
                                    {1.0f, 0.85f, 0.2f, 0.6f});
  // Raycasts are off for this overlay, the icon and the count, so a press lands on the frame,
  // which is the toggle's target graphic.
  selected->SetRaycastTarget(false);
  Image* icon = HudParts::Panel("Icon", root, {0.5f, 0.5f}, {0.0f, 8.0f}, {64.0f, 64.0f}, Color::white());
  icon->SetRaycastTarget(false);
  RectTransform* countRect = HudParts::Rect("Count", root, {0.5f, 0.0f}, {0.0f, 2.0f}, {96.0f, 28.0f});
  Text* count = HudParts::Label("Text", countRect, "x0", 22.0f);
  count->SetRaycastTarget(false);

  auto* toggle = root->gameObject()->AddComponent<Toggle>();
  toggle->SetTargetGraphic(frame);
  toggle->SetGraphic(selected);
  auto* cell = root->gameObject()->AddComponent<Ombrel::Item::View::DefensiveInventoryChildView>();
  cell->imgIcon = icon;
  cell->countText = count;
  cell->toggle = toggle;
  return root->gameObject();
}

}  // namespace Hoardmania::Scenes
