#pragma once
// Clicks for the headless runner: at each scripted second, the button on the active object of that name is pressed
// (as a tap would: nothing happens while it is not interactable). A name with no active button is logged and
// skipped. Each press happens once, in the first frame at or after its second.
#include <vector>

#include "app/SdkScript.h"

namespace Hoardmania::App {

class ScriptedPresses {
 public:
  explicit ScriptedPresses(std::vector<ScriptedPress> presses);
  void Tick(double gameSeconds);

 private:
  std::vector<ScriptedPress> pending_;
};

}  // namespace Hoardmania::App
