/*
 * Reads the screen values from the running engine's InputSystem. Without an engine a default-built
 * static stands in, so size, safe area and landscape orientation come from that class's
 * initializers.
 */
#include "platform/input/Screen.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

namespace Platform {

namespace {
const InputSystem& System() {
  static const InputSystem fallback;
  Engine* e = Engine::currentOrNull();
  return e == nullptr ? fallback : e->GetSystem<InputSystem>();
}
}  // namespace

int Screen::width() { return System().screenWidth(); }
int Screen::height() { return System().screenHeight(); }
Rect Screen::safeArea() { return System().safeArea(); }
ScreenOrientation Screen::orientation() { return System().orientation(); }

}  // namespace Platform
