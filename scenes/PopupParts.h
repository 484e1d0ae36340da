#pragma once
// Pieces the popup templates share: a full-screen popup root with its dimmed backdrop (which catches every touch
// under it) and a centred window, labels and labelled buttons, all in canvas units of a 1280 x 720 layout.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Hoardmania::Scenes {

class PopupParts {
 public:
  // A popup's root: stretched over its container, with the backdrop; built inactive, as popup templates are.
  static Platform::RectTransform* Root(const std::string& name);
  // The window in the middle of a root, kept clear of the banner and on screen.
  static Platform::Image* Window(Platform::RectTransform* root, Platform::Vector2 size, Platform::Color color);
  static Platform::Text* Label(const std::string& name, Platform::RectTransform* parent, Platform::Vector2 position,
                               Platform::Vector2 size, const std::string& text, float fontSize);
  static Platform::Button* Button(const std::string& name, Platform::RectTransform* parent,
                                  Platform::Vector2 position, Platform::Vector2 size, const std::string& caption,
                                  Platform::Color color);
  static void Stretch(Platform::RectTransform* rect);
};

}  // namespace Hoardmania::Scenes
