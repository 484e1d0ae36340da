/*
 * Turns the current screen orientation into the plugin's template and orientation names, and a set
 * of plain option values into a live client.
 */
#include "ads/native_overlay/NativeOptions.h"

#include "ads/native_overlay/AndroidNativeOverlay.h"
#include "platform/input/Screen.h"

namespace Zelto::Monetize::Ads {

namespace {
bool IsLandscape() {
  const Platform::ScreenOrientation o = Platform::Screen::orientation();
  return o == Platform::ScreenOrientation::LandscapeLeft || o == Platform::ScreenOrientation::LandscapeRight;
}
}  // namespace

std::string NativeOptions::AutoTemplate() { return IsLandscape() ? TEMPLATE_LANDSCAPE : TEMPLATE_PORTRAIT; }

std::string NativeOptions::AutoOrientation() {
  return IsLandscape() ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
}

std::shared_ptr<INativeOverlay> NativeOptions::GetClient() const {
  // Arguments go by position: the insets are passed start, end, top, bottom, while the fields are
  // declared start, top, end, bottom. All are floats, so a swapped pair would still compile.
  return std::make_shared<AndroidNativeOverlay>(_adUnitId, _refresh, _x, _y, _width, _height, _template, _orientation,
                                                _quitType, _paddingStart, _paddingEnd, _paddingTop, _paddingBottom,
                                                _muted);
}

}  // namespace Zelto::Monetize::Ads
