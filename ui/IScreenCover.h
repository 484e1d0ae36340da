#pragma once
// What lies over every canvas of the game and takes the touches there: the ads layer's banner while it is on screen.
// The HUD and the popups keep their controls out of it (CoverFitter). The ads layer installs its answer with Set;
// until then, or after Set(nullptr), nothing is covered. Main thread only.
#include <optional>

#include "platform/engine/Rect.h"

namespace Ombrel::UI {

class IScreenCover {
 public:
  virtual ~IScreenCover() = default;
  // The covered rectangle in screen pixels, origin at the bottom left; nothing while the screen is clear.
  virtual std::optional<Platform::Rect> CoveredRect() = 0;

  static IScreenCover& Current();
  static void Set(IScreenCover* cover);
};

}  // namespace Ombrel::UI
