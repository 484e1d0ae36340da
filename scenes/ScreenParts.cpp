/*
 * Builds single interface pieces on rectangles the caller has already placed: Rect and Fill make
 * the rectangle, and Panel, Label, Button and Toggle add components to it. Button and Toggle are
 * composed of the simpler ones, with captions on a child rectangle of their own. The only state
 * kept is in the sprite atlas, where RaritySprite stores what it makes.
 */
#include "scenes/ScreenParts.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "scenes/HudParts.h"
#include "platform/ui/SpriteAtlas.h"
#include "ui/CoverFitter.h"

namespace Hoardmania::Scenes {

using namespace Platform;

RectTransform* ScreenParts::Rect(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size) {
  return HudParts::Rect(name, parent, anchor, position, size);
}

RectTransform* ScreenParts::Fill(const std::string& name, RectTransform* parent, float inset) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // The size is relative to the parent, so the inset counts twice: 10 makes the rectangle 20
  // narrower and 20 lower, 10 on each side. A negative inset makes it larger than the parent.
  rect->SetSizeDelta({-2.0f * inset, -2.0f * inset});
  return rect;
}

Image* ScreenParts::Panel(RectTransform* rect, Color colour) {
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetColor(colour);
  return image;
}

Text* ScreenParts::Label(RectTransform* rect, const std::string& text, float size, Color colour,
                         TextAlignment alignment) {
  auto* label = rect->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(alignment);
  label->SetRaycastTarget(false);
  return label;
}

Button* ScreenParts::Button(RectTransform* rect, Color colour, const std::string& caption, float captionSize) {
  Image* background = Panel(rect, colour);
  auto* button = rect->gameObject()->AddComponent<Platform::Button>();
  button->SetTargetGraphic(background);
  // An empty caption makes no child at all, which lets a caller put a label of its own on the
  // button, as the shop does with its price.
  if (!caption.empty()) Label(Fill("Caption", rect), caption, captionSize);
  return button;
}

Toggle* ScreenParts::Toggle(RectTransform* rect, Color colour, const std::string& caption) {
  Image* background = Panel(rect, colour);
  auto* toggle = rect->gameObject()->AddComponent<Platform::Toggle>();
  toggle->SetTargetGraphic(background);
  // An inset of -4 lets the check stand out 4 units beyond the background on each side, 8 in width
  // and height.
  Image* check = Panel(Fill("Check", rect, -4.0f), {1.0f, 1.0f, 1.0f, 0.35f});
  check->SetRaycastTarget(false);
  toggle->SetGraphic(check);
  if (!caption.empty()) Label(Fill("Caption", rect), caption, 22.0f);
  return toggle;
}

void ScreenParts::KeepClear(RectTransform* rect, float padding) {
  // Each call adds another CoverFitter, so call it once for a rectangle.
  rect->gameObject()->AddComponent<Ombrel::UI::CoverFitter>()->padding = padding;
}

void ScreenParts::KeepClearAsScreen(RectTransform* rect) {
  rect->gameObject()->AddComponent<Ombrel::UI::CoverFitter>()->mode = Ombrel::UI::CoverFitter::Mode::Screen;
}

SpriteRef ScreenParts::RaritySprite(int rarity) {
  // The position in this table is the rarity value, so the order must not change; new rarities go
  // at the end and need the array size raised.
  static const std::array<std::pair<const char*, Color>, 7> kRarities{{
      {"rarity_common", {0.62f, 0.62f, 0.62f, 1.0f}},
      {"rarity_rare", {0.25f, 0.55f, 1.0f, 1.0f}},
      {"rarity_epic", {0.65f, 0.3f, 0.95f, 1.0f}},
      {"rarity_legendary", {1.0f, 0.68f, 0.1f, 1.0f}},
      {"rarity_mythic", {1.0f, 0.3f, 0.35f, 1.0f}},
      {"rarity_secret", {0.1f, 0.1f, 0.1f, 1.0f}},
      {"rarity_godly", {1.0f, 0.95f, 0.6f, 1.0f}},
  }};
  // Values outside the table, such as -1 or 7, give a null sprite instead of reading past the
  // array.
  if (rarity < 0 || rarity >= static_cast<int>(kRarities.size())) return nullptr;
  const auto& [name, colour] = kRarities[static_cast<size_t>(rarity)];
  // A sprite already in the atlas under this name wins, whether real art or a placeholder from an
  // earlier call. Art must therefore be in the atlas before the first request for its rarity.
  if (SpriteAtlas::Has(name)) return SpriteAtlas::Find(name);
  Sprite sprite;
  sprite.name = name;
  sprite.size = {128.0f, 128.0f};
  sprite.colour = colour;
  sprite.shape = SpriteShape::RoundedRectangle;
  return SpriteAtlas::Add(sprite);
}

}  // namespace Hoardmania::Scenes
