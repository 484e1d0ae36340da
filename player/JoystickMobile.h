#pragma once
// The picture of the movement joystick: while the input's joystick is held, its base sits where the finger went down
// and its knob max_pos units from the base's centre in the drag's direction; otherwise the knob is centred and the
// base back at its rest place. It only follows the voxel world's input state; nothing without an environment or an
// input controller. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerTuning.h"

namespace Pellor::Joystick {

class JoystickMobile : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::RectTransform> pin;
  float max_pos = Ombrel::Tuning::kJoystickKnobDistance;
  Platform::Handle<Platform::RectTransform> container;
  Platform::Handle<Platform::RectTransform> rect;
  Platform::Vector2 originPos;

  void Awake() override;
  void Update() override;

 private:
  void PlaceBaseAt(Platform::Vector2 screenPoint);
};

}  // namespace Pellor::Joystick
