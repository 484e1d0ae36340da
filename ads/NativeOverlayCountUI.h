#pragma once
// The HUD's native-ad countdown: each time its object is activated it counts "Ads in {0} second" from 3 on game
// time and then opens the native-overlay popup (with the registry's use_native_popup) or shows the popup native
// overlay on its own, and deactivates itself; with no overlay held it deactivates at once, showing nothing.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Ombrel {

class NativeOverlayCountUI : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Text> txtCountdown;
  float count = 3.0f;
  bool startCount = false;

  void OnEnable() override;
  void Update() override;
};

}  // namespace Ombrel
