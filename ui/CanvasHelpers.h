#pragma once
// The canvas scaling rule by aspect ratio, applied at creation and on every change of the screen size: the scaler
// matches width or height; with a = height / width, Portrait matches height when a > 1.8, Landscape when a < 1.2.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/CanvasScaler.h"

namespace Pellor::Helper {

enum class Orientation_Type { Portrait = 0, Landscape = 1 };

class CanvasHelpers : public Platform::Behaviour {
 public:
  Orientation_Type orientation_Type = Orientation_Type::Portrait;
  Platform::Handle<Platform::CanvasScaler> canvasScaler;
  int lastWidth = 0;
  int lastHeight = 0;

  void UpdateCanvasScaler();
  void Awake() override;
  void Update() override;
};

}  // namespace Pellor::Helper
