// The layout debugger's report: bounds, size and canvas warnings for an element on an overlay canvas.
#include <string>
#include <vector>

#include "ads/native_overlay/RectLayoutDebugger.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/ads/native_overlay/OverlayFixture.h"

namespace OverlayTest {
namespace {

using Zelto::Monetize::Ads::RectLayoutDebugger;

class LayoutDebugger : public OverlayFixture {
 protected:
  // An element hung from the canvas's bottom-left corner at (x, y) with size (w, h), in pixels.
  void Inspect(float x, float y, float w, float h) {
    // The fixed screen size gives the expected texts their numbers: on 1080 rows, an element 40
    // high at bottom-left y 100 has its top edge at 1080 - 100 - 40 = 940 from the top.
    input().SetScreenSize(1920, 1080);
    Platform::GameObject* root = Platform::GameObject::Create("HUD");
    Platform::RectTransform::Ensure(root);
    root->AddComponent<Platform::Canvas>();
    Platform::RectTransform* element = Platform::RectTransform::Create("BannerArea", root->transform());
    // With both anchors and the pivot at the same corner, the size delta is the element's whole
    // size and the anchored position is the offset of its bottom-left corner.
    element->SetAnchors({0, 0}, {0, 0});
    element->SetPivot({0, 0});
    element->SetSizeDelta({w, h});
    element->SetAnchoredPosition({x, y});
    element->gameObject()->AddComponent<RectLayoutDebugger>();
    // Subscribed before the step, so that whatever the component logs during that frame is
    // collected.
    token2 = Platform::Log::messageReceived().Add([this](const std::string& text, const std::string&, Platform::LogType) {
      lines.push_back(text);
    });
    engine->Step(0.1f);
    // The listener holds a pointer to this fixture, so it must not stay registered once the
    // fixture is gone.
    Platform::Log::messageReceived().Remove(token2);
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  Platform::EventToken token2 = 0;
};

TEST_F(LayoutDebugger, AFortyPixelHighElementIsTooSmall) {
  Inspect(100, 100, 600, 40);
  EXPECT_TRUE(Warned("very small (600.0 x 40.0)"));
  EXPECT_TRUE(Logged("within the screen bounds"));
  EXPECT_TRUE(Logged("Overlay rect (top-left origin): x 100.0, y 940.0 (bottom-left y 100.0), 600.0 x 40.0"));
  EXPECT_TRUE(Logged("Parent canvas: HUD, render mode ScreenSpaceOverlay"));
}

TEST_F(LayoutDebugger, AnElementPastTheRightEdgeIsNotWithinBounds) {
  // The left edge is at 1330, so the right edge falls at 1930, 10 px past the 1920 px screen.
  Inspect(1920 - 600 + 10, 500, 600, 120);
  EXPECT_TRUE(Warned("10.0 px beyond the right edge"));
  EXPECT_FALSE(Logged("within the screen bounds"));
  EXPECT_FALSE(Warned("very small"));
}

}  // namespace
}  // namespace OverlayTest
