// The registry's once-a-frame sync hands each rectangle its parent's rectangle instead of re-deriving it; what game
// code reads afterwards must match what an element derives on its own.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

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

// Where the Transform itself puts a row's top edge, as a drawer or game code reading the Transform sees it (no
// rectangle getter runs first to bring it in step).
float TopOf(const RectTransform* rt) {
  const Vector3 p = rt->transform()->position();
  const Rect r = rt->rect();
  return p.y + r.yMax();
}

// A column at the screen's top-left: rows 100 wide, 20 tall, the first a label fitted to its text (one 24-unit line),
// the second with a size fitter that has nothing to fit to yet.
struct Column {
  RectTransform* list = nullptr;
  Platform::LayoutGroup* group = nullptr;
  Platform::Text* label = nullptr;
  std::vector<RectTransform*> rows;
};

Column MakeColumn(Platform::Canvas* canvas) {
  Column c;
  c.list = RectTransform::Create("list", canvas->rectTransform());
  c.list->SetAnchors({0, 1}, {0, 1});
  c.list->SetPivot({0, 1});
  c.list->SetSizeDelta({200, 300});
  c.group = c.list->gameObject()->AddComponent<Platform::LayoutGroup>();
  for (int i = 0; i < 3; ++i) {
    RectTransform* row = RectTransform::Create("row" + std::to_string(i), c.list);
    row->SetSizeDelta({100, 20});
    c.rows.push_back(row);
  }
  c.label = c.rows[0]->gameObject()->AddComponent<Platform::Text>();
  c.label->SetFontSize(20);
  c.label->SetText("a");
  for (int i = 0; i < 2; ++i)
    c.rows[i]->gameObject()->AddComponent<Platform::ContentSizeFitter>()->SetVerticalFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize);
  return c;
}

std::vector<float> Tops(const std::vector<RectTransform*>& rows) {
  std::vector<float> out;
  for (const RectTransform* r : rows) out.push_back(TopOf(r));
  return out;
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

// Quiet frames skip the rebuild, so a change made through the label's own setters must still re-lay out the column
// at the next frame, every row the Transform places included.
TEST_F(FrameSyncTest, AChangedTextOrFontSizeReLaysOutItsGroup) {
  Column c = MakeColumn(MakeCanvas("Hud"));
  Step();
  EXPECT_EQ(Tops(c.rows), (std::vector<float>{720, 696, 676}));
  c.label->SetText("a\nb");
  Step();
  EXPECT_EQ(Tops(c.rows), (std::vector<float>{720, 672, 652}));
  c.label->SetFontSize(10);
  Step(3);
  EXPECT_EQ(Tops(c.rows), (std::vector<float>{720, 696, 676}));
}

// What the engine changes without the UI hearing of it: each reaches the column within one frame, after quiet frames.
TEST_F(FrameSyncTest, ChangesMadeBehindTheUisBackReachTheLayoutWithinAFrame) {
  struct Case {
    const char* name;
    std::function<void(Column&)> change;
    std::vector<float> tops;  // of every row
  };
  const Case cases[] = {
      {"a row moved from outside goes back to its place",
       [](Column& c) { c.rows[1]->transform()->SetLocalPosition({40, -200, 0}); }, {720, 696, 676}},
      {"a row switched off closes the gap", [](Column& c) { c.rows[1]->gameObject()->SetActive(false); },
       {720, 696, 696}},
      {"a row moved to the front goes first", [](Column& c) { c.rows[2]->transform()->SetAsFirstSibling(); },
       {700, 676, 720}},
      {"a row parented in from outside joins the end",
       [](Column& c) {
         RectTransform* extra = RectTransform::Create("extra");
         extra->SetSizeDelta({100, 20});
         extra->transform()->SetParent(c.list->transform(), false);
         c.rows.push_back(extra);
       },
       {720, 696, 676, 656}},
      {"an empty label added under a size fitter shrinks its row to nothing",
       [](Column& c) { c.rows[1]->gameObject()->AddComponent<Platform::Text>(); }, {720, 696, 696}},
      {"a row destroyed closes the gap",
       [](Column& c) {
         Platform::Object::Destroy(c.rows[1]->gameObject());
         c.rows.erase(c.rows.begin() + 1);
       },
       {720, 696}},
  };
  for (const Case& k : cases) {
    Restart();
    Column c = MakeColumn(MakeCanvas("Hud"));
    Step(3);
    k.change(c);
    Step();
    EXPECT_EQ(Tops(c.rows), k.tops) << k.name;
  }
}

// A layout group switched off leaves its rows where they are; switched on again, it takes them back.
TEST_F(FrameSyncTest, AReEnabledLayoutGroupArrangesAgain) {
  Column c = MakeColumn(MakeCanvas("Hud"));
  Step();
  c.group->SetEnabled(false);
  Step();
  c.rows[1]->transform()->SetLocalPosition({40, -200, 0});
  Step(2);
  EXPECT_EQ(TopOf(c.rows[1]), 720 - 200 + 10);
  c.group->SetEnabled(true);
  Step();
  EXPECT_EQ(TopOf(c.rows[1]), 696);
}

// The kept list of root canvases follows sorting orders, nesting, deactivation and destruction, even when asked
// between frames.
TEST_F(FrameSyncTest, TheRootCanvasListFollowsOrderNestingActivityAndDestruction) {
  Platform::Canvas* a = MakeCanvas("A", 0);
  Platform::Canvas* b = MakeCanvas("B", 1);
  auto& registry = engine->GetSystem<Platform::CanvasRegistry>();
  using List = std::vector<Platform::Canvas*>;
  Step();
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a, b}));
  a->SetSortingOrder(2);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b, a}));
  b->transform()->SetParent(a->transform());
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a}));
  b->transform()->SetParent(nullptr);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b, a}));
  a->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b}));
  a->gameObject()->SetActive(true);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b, a}));
  Platform::Object::Destroy(b->gameObject());
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a}));
  Step();
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a}));
}

// The list also follows what happens above a canvas and to the canvas component itself, asked between frames.
TEST_F(FrameSyncTest, TheRootCanvasListFollowsItsHoldersAndTheCanvasItself) {
  Platform::GameObject* holder = Platform::GameObject::Create("holder");
  Platform::GameObject* shelf = Platform::GameObject::Create("shelf", holder->transform());
  Platform::Canvas* a = MakeCanvas("A", 0);
  Platform::Canvas* b = MakeCanvas("B", 1);
  a->transform()->SetParent(shelf->transform());
  auto& registry = engine->GetSystem<Platform::CanvasRegistry>();
  using List = std::vector<Platform::Canvas*>;
  Step();
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a, b}));
  holder->SetActive(false);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b}));
  holder->SetActive(true);
  Step();
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a, b}));
  a->SetEnabled(false);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b}));
  a->SetEnabled(true);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a, b}));
  shelf->transform()->SetParent(b->transform());
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b}));
  shelf->transform()->SetParent(holder->transform());
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{a, b}));
  Platform::Object::Destroy(holder);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{b}));
  Platform::Object::Destroy(b);
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{}));
  Step();
  EXPECT_EQ(registry.RootCanvasesInDrawOrder(), (List{}));
}

}  // namespace
}  // namespace UiTest
