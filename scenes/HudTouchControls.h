#pragma once
// The touch side of the HUD: the movement joystick's area and picture, the attack pad, the jump button and the touch
// controller that reads them (the HUD puts it in the voxel world's input slot). The controller's screen areas are
// these rectangles, so what the player sees is what the fingers hit.
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "player/UIJoystick.h"

namespace Hoardmania::Scenes {

class HudTouchControls {
 public:
  struct Built {
    Ombrel::Joystick::UIJoystick* attackPad = nullptr;
    Platform::Button* jump = nullptr;
  };
  // Under `container` (which carries the controller); `root` is the canvas the joystick picture converts into.
  static Built Build(Platform::RectTransform* root, Platform::RectTransform* container,
                     Platform::RectTransform* settingArea, Platform::RectTransform* homeArea);

 private:
  static Platform::RectTransform* BuildJoystick(Platform::RectTransform* root, Platform::RectTransform* container);
  static Ombrel::Joystick::UIJoystick* BuildAttackPad(Platform::RectTransform* container);
};

}  // namespace Hoardmania::Scenes
