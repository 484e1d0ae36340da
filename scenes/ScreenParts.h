#pragma once
// Small builders the popup templates share: rectangles placed by anchors, plain panels, labels, buttons and toggles
// with a caption, and the placeholder sprites of the rarities and colour grades.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Hoardmania::Scenes {

class ScreenParts {
 public:
  // A rectangle anchored at one point of its parent (pivot there too), at `position` from it, of `size`.
  static Platform::RectTransform* Rect(const std::string& name, Platform::RectTransform* parent,
                                       Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size);
  // A rectangle covering its parent less `inset` on every side.
  static Platform::RectTransform* Fill(const std::string& name, Platform::RectTransform* parent, float inset = 0.0f);
  static Platform::Image* Panel(Platform::RectTransform* rect, Platform::Color colour);
  static Platform::Text* Label(Platform::RectTransform* rect, const std::string& text, float size,
                               Platform::Color colour = Platform::Color::white(),
                               Platform::TextAlignment alignment = Platform::TextAlignment::Center);
  static Platform::Button* Button(Platform::RectTransform* rect, Platform::Color colour, const std::string& caption,
                                  float captionSize = 24.0f);
  // A toggle with a caption whose check graphic is a bright frame shown while it is on.
  static Platform::Toggle* Toggle(Platform::RectTransform* rect, Platform::Color colour, const std::string& caption);
  // Keeps `rect` out from under the banner and inside its parent at every screen size: a popup's window or a single
  // control in its place or moved and shrunk into the free part, `padding` canvas units from its edges.
  static void KeepClear(Platform::RectTransform* rect, float padding = 0.0f);
  // Makes a rectangle stretched over its parent the free part of the screen, its content scaled to fit there.
  static void KeepClearAsScreen(Platform::RectTransform* rect);
  static constexpr float kPopupPadding = 12.0f;
  // The placeholder sprite of a rarity value (0 Common .. 6 Godly), made once.
  static Platform::SpriteRef RaritySprite(int rarity);
};

}  // namespace Hoardmania::Scenes
