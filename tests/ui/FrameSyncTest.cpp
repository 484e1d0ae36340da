// The registry's once-a-frame sync hands each rectangle its parent's rectangle instead of re-deriving it; what game
// code reads afterwards must match what an element derives on its own.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/CanvasRegistry.h"
#include "tests/ui/UiFixture.h"

namespace UiTest {
namespace {

using Platform::RectTransform;
using Platform::Vector3;

using FrameSyncTest = UiFixture;

Rect WorldRect(const RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Four levels, each stretched inside its parent with its own insets and a pivot off the centre.
TEST_F(FrameSyncTest, ADeepStretchedTreeFollowsAScreenResizeWithinOneFrame) {
  Platform::Canvas* canvas = MakeCanvas("Hud");
  RectTransform* parent = canvas->rectTransform();
  std::vector<RectTransform*> levels;
  for (int i = 0; i < 4; ++i) {
    RectTransform* rt = RectTransform::Create("level" + std::to_string(i), parent);
    rt->SetAnchors({0.1f, 0.0f}, {0.9f, 1.0f});
    rt->SetPivot({0.25f, 0.75f});
    rt->SetSizeDelta({-10.0f, -20.0f});
    rt->SetAnchoredPosition({3.0f, -4.0f});
    levels.push_back(rt);
    parent = rt;
  }
  const struct {
    int width, height;
  } screens[] = {{1280, 720}, {1920, 1080}, {800, 1280}};
  for (const auto& s : screens) {
    input().SetScreenSize(s.width, s.height);
    Step();
    // What each element would find by itself: the parent's rectangle, anchors, pivot and offsets.
    Rect above{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    for (RectTransform* rt : levels) {
      const float w = above.width * 0.8f - 10.0f;
      const float h = above.height - 20.0f;
      const float px = above.x + above.width * 0.1f + (above.width * 0.8f) * 0.25f + 3.0f;
      const float py = above.y + above.height * 0.75f - 4.0f;
      const Rect want{px - 0.25f * w, py - 0.75f * h, w, h};
      const Rect got = WorldRect(rt);
      EXPECT_NEAR(got.x, want.x, 1e-2f) << rt->gameObject()->name() << " at " << s.width << "x" << s.height;
      EXPECT_NEAR(got.y, want.y, 1e-2f);
      EXPECT_NEAR(got.width, want.width, 1e-2f);
      EXPECT_NEAR(got.height, want.height, 1e-2f);
      above = want;
    }
  }
}

// A label hangs under a world object that is no UI element (a walker's name over its head): moving the object
// moves the label, and a canvas switched off and on again is drawn again.
TEST_F(FrameSyncTest, ALabelFollowsItsMovedHolderAndAReEnabledCanvasDrawsAgain) {
  auto* holder = Platform::GameObject::Create("walker");
  auto* canvas = Platform::GameObject::Create("label", holder->transform())->AddComponent<Platform::Canvas>();
  canvas->SetRenderMode(Platform::Canvas::RenderMode::WorldSpace);
  RectTransform* text = RectTransform::Create("text", canvas->rectTransform());
  text->SetSizeDelta({2, 1});
  Step();
  const Rect before = WorldRect(text);
  holder->transform()->SetPosition({5, 0, 0});
  Step();
  const Rect after = WorldRect(text);
  EXPECT_NEAR(after.x - before.x, 5.0f, 1e-4f);
  EXPECT_NEAR(after.y, before.y, 1e-4f);

  auto& registry = engine->GetSystem<Platform::CanvasRegistry>();
  auto drawn = [&] {
    const auto roots = registry.RootCanvasesInDrawOrder();
    return std::find(roots.begin(), roots.end(), canvas) != roots.end();
  };
  EXPECT_TRUE(drawn());
  canvas->SetEnabled(false);
  Step();
  EXPECT_FALSE(drawn());
  canvas->SetEnabled(true);
  holder->transform()->SetPosition({9, 0, 0});
  Step();
  EXPECT_TRUE(drawn());
  EXPECT_NEAR(WorldRect(text).x - before.x, 9.0f, 1e-4f);
}

}  // namespace
}  // namespace UiTest
