#pragma once
// Colours every character of a label with a hue that scrolls across it over game time (speed cycles per second;
// scale hue per unit of x within the label's own mesh, so two equal labels match wherever they stand). It recolours
// every character every frame (the label is laid out again only when it changed): meant for short labels.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace Ombrel::Helper {

class RainbowScrollText : public Platform::Behaviour {
 public:
  float speed = 0.5f;
  float scale = 0.002f;
  Platform::Handle<Platform::Text> tmpText;

  void Awake() override;
  void Update() override;
};

}  // namespace Ombrel::Helper
