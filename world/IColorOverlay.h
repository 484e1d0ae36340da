#pragma once
// The Rainbow overlay of a bot's model, as the bot switches it. The overlay component implements it; a bot finds it
// among its children with GetComponentInChildren<IColorOverlay>(true) and does without when there is none.
namespace Ombrel {

class IColorOverlay {
 public:
  virtual ~IColorOverlay() = default;
  virtual void SetOverlayActive(bool value) = 0;
};

}  // namespace Ombrel
