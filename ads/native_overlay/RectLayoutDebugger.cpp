/*
 * Measures a UI element and writes its place on the screen to the log, without changing the
 * layout. Start settles the target; LogRectLayoutInfo then reads the corners once and derives the
 * bottom-left rectangle and the top-left y from them. The same figures go into the report and on
 * to the two warning passes, so text and warnings rest on one measurement. The passes return
 * nothing, and a warning in the first does not keep the second from running.
 */
#include "ads/native_overlay/RectLayoutDebugger.h"

#include <cstdio>
#include <string>

#include "ads/native_overlay/NativeOverlayTuning.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

namespace Zelto::Monetize::Ads {

namespace {

// Rounds to one decimal: 12.34 gives 12.3, and 49.96 gives 50.0, so a side just under a limit can
// print as the limit itself. snprintf cuts text that is too long for the buffer.
std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}
std::string Pair(float x, float y) { return "(" + Num(x) + ", " + Num(y) + ")"; }
std::string Pair(Platform::Vector2 v) { return Pair(v.x, v.y); }

void Info(const std::string& text) { Platform::Log::Info("[RectLayoutDebugger] " + text); }
void Warn(const std::string& text) { Platform::Log::Warning("[RectLayoutDebugger] " + text); }

}  // namespace

void RectLayoutDebugger::Start() {
  // The fallback is stored in the field, so later calls of LogRectLayoutInfo use it too; a target
  // that is already set is kept.
  if (!targetRect) targetRect = gameObject()->GetComponent<Platform::RectTransform>();
  if (logOnStart) LogRectLayoutInfo();
}

void RectLayoutDebugger::LogRectLayoutInfo() const {
  const Platform::RectTransform* target = targetRect.get();
  if (target == nullptr) {
    Platform::Log::Error("[RectLayoutDebugger] No RectTransform assigned to inspect.");
    return;
  }
  const float screenWidth = static_cast<float>(Platform::Screen::width());
  const float screenHeight = static_cast<float>(Platform::Screen::height());
  const Platform::Rect safe = Platform::Screen::safeArea();
  Platform::Vector3 c[4];
  target->GetWorldCorners(c);
  const Platform::Rect rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  // Has to stay the same sum as in the builder's PositionAndSize, or the report would show a place
  // the plugin is not given.
  const float topLeftY = screenHeight - rect.y - rect.height;

  Info("===== Layout of " + target->gameObject()->name() + " =====");
  Info("Screen: " + Num(screenWidth) + " x " + Num(screenHeight));
  Info("Safe area: x " + Num(safe.x) + ", y " + Num(safe.y) + ", " + Num(safe.width) + " x " + Num(safe.height));
  Info("Object: " + target->gameObject()->name());
  Info("Anchored position: " + Pair(target->anchoredPosition()) + ", size: " + Pair(target->size()) +
       ", pivot: " + Pair(target->pivot()));
  Info("Anchors: min " + Pair(target->anchorMin()) + ", max " + Pair(target->anchorMax()));
  Info("World corners: bottom-left " + Pair(c[0].x, c[0].y) + ", top-left " + Pair(c[1].x, c[1].y) +
       ", top-right " + Pair(c[2].x, c[2].y) + ", bottom-right " + Pair(c[3].x, c[3].y));
  Info("Screen rect (bottom-left origin): x " + Num(rect.x) + ", y " + Num(rect.y) + ", " + Num(rect.width) + " x " +
       Num(rect.height));
  Info("Overlay rect (top-left origin): x " + Num(rect.x) + ", y " + Num(topLeftY) + " (bottom-left y " +
       Num(rect.y) + "), " + Num(rect.width) + " x " + Num(rect.height));
  LogBoundsWarnings(rect, topLeftY);
  LogContext(*target, rect);
  Info("===== end of layout =====");
}

// Works in top-left coordinates. On a 1080 x 2000 screen, a 300 x 300 rect at x 900, y 1600 gets
// one warning: its right edge, 1200, is 120 px too far, while its bottom edge, 1900, fits. The
// comparisons are strict, so a rect that fills the screen exactly passes.
void RectLayoutDebugger::LogBoundsWarnings(const Platform::Rect& rect, float topLeftY) const {
  const float screenWidth = static_cast<float>(Platform::Screen::width());
  const float screenHeight = static_cast<float>(Platform::Screen::height());
  bool outside = false;
  if (rect.x < 0 || rect.x > screenWidth) {
    Warn("x " + Num(rect.x) + " lies outside the screen width " + Num(screenWidth) + ".");
    outside = true;
  }
  // A negative value means the rect rises above the top edge: bottom-left y 1800 with height 300
  // on a screen 2000 high gives -100.
  if (topLeftY < 0 || topLeftY > screenHeight) {
    Warn("y " + Num(topLeftY) + " (top-left origin) lies outside the screen height " + Num(screenHeight) + ".");
    outside = true;
  }
  if (rect.x + rect.width > screenWidth) {
    Warn("The rect goes " + Num(rect.x + rect.width - screenWidth) + " px beyond the right edge of the screen.");
    outside = true;
  }
  if (topLeftY + rect.height > screenHeight) {
    Warn("The rect goes " + Num(topLeftY + rect.height - screenHeight) + " px beyond the bottom edge of the screen.");
    outside = true;
  }
  if (!outside) Info("The rect lies within the screen bounds.");
}

void RectLayoutDebugger::LogContext(const Platform::RectTransform& target, const Platform::Rect& rect) const {
  // One short side is enough: 200 x 49 warns, while 50 x 50 does not.
  if (rect.width < NativeOverlayTuning::kSmallestAdSide || rect.height < NativeOverlayTuning::kSmallestAdSide)
    Warn("The rect is very small (" + Num(rect.width) + " x " + Num(rect.height) +
         "); ads might not render properly.");
  if (!target.gameObject()->activeInHierarchy())
    Warn("GameObject " + target.gameObject()->name() + " is inactive in the hierarchy.");
  // Looked up last, because without a canvas there is no render mode to report and the method ends
  // here.
  const Platform::Canvas* canvas = target.GetComponentInParent<Platform::Canvas>();
  if (canvas == nullptr) {
    Warn("No parent Canvas found.");
    return;
  }
  // World corners are screen pixels on an overlay canvas, so the mode tells whether the figures
  // above can be read as pixels.
  const bool overlay = canvas->renderMode() == Platform::Canvas::RenderMode::ScreenSpaceOverlay;
  Info("Parent canvas: " + canvas->gameObject()->name() + ", render mode " +
       (overlay ? "ScreenSpaceOverlay" : "WorldSpace"));
}

}  // namespace Zelto::Monetize::Ads
