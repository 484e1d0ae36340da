#pragma once
// Recolours a toggle's label on each change of the toggle on its object; until the first change the label keeps its
// colour from the scene.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Ombrel::Helpers {

class ToggleChangeTextTMP : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Text> text;
  Platform::Color textColorOn = Platform::Color::white();
  Platform::Color textColorOff = Platform::Color::gray();
  Platform::Handle<Platform::Toggle> tog;

  void OnToggleChange();
  void Start() override;
};

}  // namespace Ombrel::Helpers
