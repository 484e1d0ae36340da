#pragma once
// Pieces the HUD builders share: a rectangle anchored to a corner or edge of its parent, a plain panel, a labelled
// button, a centred label. Positions and sizes are in canvas units (the HUD is laid out at 1280 x 720).
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Hoardmania::Scenes {

class HudParts {
 public:
  // A rectangle whose pivot sits on the parent's anchor point (0..1 per axis), offset by `position`.
  static Platform::RectTransform* Rect(const std::string& name, Platform::RectTransform* parent,
                                       Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size);
  static Platform::Image* Panel(const std::string& name, Platform::RectTransform* parent, Platform::Vector2 anchor,
                                Platform::Vector2 position, Platform::Vector2 size, Platform::Color color);
  static Platform::Button* LabelledButton(const std::string& name, Platform::RectTransform* parent,
                                          Platform::Vector2 anchor, Platform::Vector2 position,
                                          Platform::Vector2 size, const std::string& label, Platform::Color color);
  static Platform::Text* Label(const std::string& name, Platform::RectTransform* parent, const std::string& text,
                               float fontSize, Platform::Color color = Platform::Color::white());
};

}  // namespace Hoardmania::Scenes
