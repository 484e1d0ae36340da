#pragma once
// The Rainbow overlay of a bot's model, as the bot switches it. The overlay component implements it; a bot finds it
// among its children with GetComponentInChildren<IColorOverlay>(true) and does without when there is none.
// IsOverlayRender tells the overlay's own renderer apart from the model's, for code that recolours a model's renderers.
namespace Platform {
class Renderer;
}

namespace Ombrel {

class IColorOverlay {
 public:
  virtual ~IColorOverlay() = default;
  virtual void SetOverlayActive(bool value) = 0;
  virtual bool IsOverlayRender(const Platform::Renderer* compare) const = 0;
};

}  // namespace Ombrel
