#pragma once
// Fluent builder of NativeOptions: each setter writes into the one options object the builder owns and returns the
// builder. Build validates, stores the unit id and returns that same object (not a copy), so a builder built twice
// hands out the same options.
//
// PositionAndSize comes in three forms:
//   (x, y, width, height)  top-left origin, taken as given;
//   a screen rectangle     in screen space (origin bottom left, y up): y becomes screen height - y - height;
//   a UI element           its world corners 0 (bottom left) and 2 (top right) -- screen pixels on an overlay
//                          canvas -- form the screen rectangle, then converted as above.
// Build throws std::invalid_argument "AdUnitID must be set." for an empty unit id, then "Template must be set." for
// an empty template; nothing else is checked.
#include <cstdint>
#include <memory>
#include <string>

#include "ads/native_overlay/NativeOptions.h"
#include "platform/engine/Rect.h"

namespace Platform {
class RectTransform;
}

namespace Zelto::Monetize::Ads {

class NativeOptions::Builder {
 public:
  Builder();

  Builder& Template(const std::string& templateName);
  Builder& PositionAndSize(float x, float y, float width, float height);
  Builder& PositionAndSize(const Platform::Rect& screenRect);
  Builder& PositionAndSize(const Platform::RectTransform& rectTransform);
  Builder& Orientation(const std::string& orientation);
  Builder& Refresh(int64_t seconds);
  Builder& Quit(const std::string& type, float insetTop, float insetEnd);
  std::shared_ptr<NativeOptions> Build(const std::string& adUnitId);

  const NativeOptions& options() const { return *_options; }

 private:
  std::shared_ptr<NativeOptions> _options;
};

}  // namespace Zelto::Monetize::Ads
