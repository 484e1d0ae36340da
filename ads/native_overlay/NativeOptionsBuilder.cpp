/*
 * Collects option values in one shared object and checks them only at the end. The rectangle and
 * UI element forms of PositionAndSize both reduce to the four-number form, which alone writes the
 * fields. Because Build hands out the object itself, a setter called afterwards still changes
 * options already given away.
 */
#include "ads/native_overlay/NativeOptionsBuilder.h"

#include <stdexcept>

#include "ads/native_overlay/NativeOverlayTuning.h"
#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Zelto::Monetize::Ads {

NativeOptions::Builder::Builder() : _options(std::make_shared<NativeOptions>()) {
  _options->_refresh = NativeOverlayTuning::kBuilderRefreshSeconds;
  _options->_muted = NativeOverlayTuning::kBuilderMuted;
}

NativeOptions::Builder& NativeOptions::Builder::Template(const std::string& templateName) {
  _options->_template = templateName;
  return *this;
}

NativeOptions::Builder& NativeOptions::Builder::PositionAndSize(float x, float y, float width, float height) {
  _options->_x = x;
  _options->_y = y;
  _options->_width = width;
  _options->_height = height;
  return *this;
}

NativeOptions::Builder& NativeOptions::Builder::PositionAndSize(const Platform::Rect& screenRect) {
  const float screenHeight = static_cast<float>(Platform::Screen::height());
  // Screen y points to the rect's bottom edge, the plugin's to its top edge: on a screen 2000
  // high, y 100 with height 300 becomes 2000 - 100 - 300 = 1600.
  return PositionAndSize(screenRect.x, screenHeight - screenRect.y - screenRect.height, screenRect.width,
                         screenRect.height);
}

NativeOptions::Builder& NativeOptions::Builder::PositionAndSize(const Platform::RectTransform& rectTransform) {
  // Corners 0 and 2 are opposite, so their difference is the size: (100, 200) and (500, 450) give
  // 400 x 250.
  Platform::Vector3 corners[4];
  rectTransform.GetWorldCorners(corners);
  return PositionAndSize(
      Platform::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
}

NativeOptions::Builder& NativeOptions::Builder::Orientation(const std::string& orientation) {
  _options->_orientation = orientation;
  return *this;
}

NativeOptions::Builder& NativeOptions::Builder::Refresh(int64_t seconds) {
  _options->_refresh = seconds;
  return *this;
}

// The start and bottom insets have no setter here and stay 0.
NativeOptions::Builder& NativeOptions::Builder::Quit(const std::string& type, float insetTop, float insetEnd) {
  _options->_quitType = type;
  _options->_paddingTop = insetTop;
  _options->_paddingEnd = insetEnd;
  return *this;
}

std::shared_ptr<NativeOptions> NativeOptions::Builder::Build(const std::string& adUnitId) {
  // Both checks come before the write, so a refused Build leaves the options unchanged.
  if (adUnitId.empty()) throw std::invalid_argument("AdUnitID must be set.");
  if (_options->_template.empty()) throw std::invalid_argument("Template must be set.");
  _options->_adUnitId = adUnitId;
  return _options;
}

}  // namespace Zelto::Monetize::Ads
