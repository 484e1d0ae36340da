/*
 * Builds small canvas trees and checks which object a screen point reaches, then what that means
 * for clicks and for drawing. The tests place boxes through the fixture's helpers and probe them
 * with HitAt, Tap or a canvas Walk. Names returned by HitAt and strings pushed to the fixture's
 * journal are compared with expected ones. Table-driven tests call Restart before building each
 * case's tree, because a case may change flags, sibling order or active state that the next case
 * must not inherit.
 */
#include <functional>

#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace UiTest {

using Platform::CanvasGroup;
using Platform::Image;

class HitTestTest : public UiFixture {
 protected:
  // Back covers the screen; Panel (group outer) holds Inner (group inner) holding Leaf; Cover, a later sibling of
  // Panel, overlaps Panel's right part.
  struct Scene {
    // These pointers belong to one built tree, so a case must use the Scene that Build returned
    // for it and not one from before a Restart.
    Image* back;
    Image* panel;
    Image* inner;
    Image* leaf;
    Image* cover;
    CanvasGroup* outer;
    CanvasGroup* innerGroup;
  };
  Scene Build() {
    Platform::Canvas* canvas = MakeCanvas("Canvas");
    Scene s;
    // Creation order is sibling order: Back is made first and lies under everything, Cover is made
    // last and lies over Panel. Rectangles are screen pixels as x, y, width, height even for
    // nested boxes, so Inner starts at (200, 200) and not at Panel's corner plus 200.
    s.back = ImageBox("Back", canvas, {0, 0, 1280, 720});
    s.panel = ImageBox("Panel", canvas, {100, 100, 500, 400});
    s.outer = s.panel->gameObject()->AddComponent<CanvasGroup>();
    s.inner = ImageBox("Inner", s.panel, {200, 200, 200, 200});
    s.innerGroup = s.inner->gameObject()->AddComponent<CanvasGroup>();
    s.leaf = ImageBox("Leaf", s.inner, {250, 250, 100, 100});
    // Panel spans x 100..600 and y 100..500, so Cover shares x 500..600, y 300..400 with it. The
    // probe (550, 350) lies in that overlap, while (550, 200) is on Panel alone.
    s.cover = ImageBox("Cover", canvas, {500, 300, 200, 100});
    return s;
  }
};

TEST_F(HitTestTest, PointerReachesTheTopMostTargetThroughNestedGroupsAndSiblingOrder) {
  struct Probe {
    Vector2 point;
    const char* hit;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> setup;
    std::vector<Probe> probes;
  };
  // In the plain tree, the right edge of Back is exclusive: (1279, 719) still hits it, but x =
  // 1280 hits nothing.
  const std::vector<Case> cases = {
      {"plain tree", [](Scene&) {},
       {{{300, 300}, "Leaf"}, {{220, 220}, "Inner"}, {{150, 150}, "Panel"}, {{550, 350}, "Cover"},
        {{550, 200}, "Panel"}, {{900, 600}, "Back"}, {{1279, 719}, "Back"}, {{1280, 360}, "none"}}},
      {"outer group lets the pointer through, children too", [](Scene& s) { s.outer->SetBlocksRaycasts(false); },
       {{{300, 300}, "Back"}, {{150, 150}, "Back"}, {{550, 350}, "Cover"}}},
      {"inner group lets through to the panel", [](Scene& s) { s.innerGroup->SetBlocksRaycasts(false); },
       {{{300, 300}, "Panel"}, {{220, 220}, "Panel"}, {{150, 150}, "Panel"}}},
      {"ignoreParentGroups cuts off the outer group",
       [](Scene& s) {
         // With this flag alone all three probes would fall to Back. Since the inner group stops
         // looking at its parents, Leaf and Inner catch the pointer again and just Panel's own
         // area at (150, 150) lets it through.
         s.outer->SetBlocksRaycasts(false);
         s.innerGroup->SetIgnoreParentGroups(true);
       },
       {{{300, 300}, "Leaf"}, {{220, 220}, "Inner"}, {{150, 150}, "Back"}}},
      {"a disabled group has no effect",
       [](Scene& s) {
         // The flag stays false on the disabled component, which shows that the enabled state is
         // looked at before the flag counts.
         s.outer->SetBlocksRaycasts(false);
         s.outer->SetEnabled(false);
       },
       {{{300, 300}, "Leaf"}}},
      {"an invisible group still blocks", [](Scene& s) { s.outer->SetAlpha(0.0f); }, {{{300, 300}, "Leaf"}}},
      {"raycastTarget off is drawn but not hit", [](Scene& s) { s.leaf->SetRaycastTarget(false); },
       {{{300, 300}, "Inner"}}},
      {"a disabled graphic is not hit", [](Scene& s) { s.leaf->SetEnabled(false); }, {{{300, 300}, "Inner"}}},
      {"an inactive subtree is skipped", [](Scene& s) { s.inner->gameObject()->SetActive(false); },
       {{{300, 300}, "Panel"}}},
      {"sibling order decides overlaps", [](Scene& s) { s.cover->transform()->SetSiblingIndex(1); },
       {{{550, 350}, "Panel"}, {{650, 350}, "Cover"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Scene s = Build();
    // Setup runs on the finished tree, since it needs all siblings in place. Moving Cover to index
    // 1 puts it between Back at 0 and Panel: (550, 350) then goes to Panel, while (650, 350),
    // right of Panel's edge at 600, still reaches Cover.
    c.setup(s);
    for (const Probe& p : c.probes) EXPECT_EQ(HitAt(p.point), p.hit) << "at " << p.point.x << "," << p.point.y;
  }
}

TEST_F(HitTestTest, CanvasesStackBySortOrderAndOverlaysStayAboveWorldSpace) {
  Platform::Canvas* a = MakeCanvas("A");
  ImageBox("InA", a, {0, 0, 1280, 720});
  Platform::Canvas* b = MakeCanvas("B");
  ImageBox("InB", b, {0, 0, 1280, 720});
  EXPECT_EQ(HitAt({10, 10}), "InB");  // equal order: the later canvas is on top
  // Both canvases fill the screen, so order alone decides. Raising A to 5 beats B's later
  // creation.
  a->SetSortingOrder(5);
  EXPECT_EQ(HitAt({10, 10}), "InA");

  // A world-space canvas filling the view sits under every overlay, whatever its order.
  auto* camGo = Platform::GameObject::Create("Camera");
  camGo->SetTag("MainCamera");
  camGo->AddComponent<Platform::Camera>();
  // Order 100 is well above A's 5, so the world canvas would win the next check if sorting order
  // were compared across render modes.
  Platform::Canvas* world = MakeCanvas("World", 100);
  world->SetRenderMode(Platform::Canvas::RenderMode::WorldSpace);
  world->transform()->SetPosition({0, 0, 5});
  world->rectTransform()->SetSizeDelta({2, 2});
  // The image is given the canvas's own size of 2 x 2 units, so a miss on it is a miss on the
  // whole canvas.
  Platform::RectTransform::Create("InWorld", world->transform())
      ->gameObject()
      ->AddComponent<Image>()
      ->rectTransform()
      ->SetSizeDelta({2, 2});
  EXPECT_EQ(HitAt({640, 360}), "InA");
  // The two overlays are taken out in different ways, one by disabling the Canvas component and
  // the other by deactivating its object. Both must stop catching the pointer before the world
  // canvas can be reached.
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(HitAt({640, 360}), "InWorld");
  EXPECT_EQ(HitAt({2, 2}), "none");  // far outside the world canvas's 2 units
}

// Separates two questions: blocking decides who receives the tap, being interactable decides
// whether the receiver clicks. A tap caught by a dead button must not fall through to the one
// behind.
TEST_F(HitTestTest, AButtonInAGroupThatIsNotInteractable) {
  struct Case {
    const char* name;
    bool groupInteractable;
    bool groupBlocks;
    bool buttonInteractable;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"all on: the front button clicks", true, true, true, {"Front.click"}},
      {"group not interactable: caught, nothing clicks", false, true, true, {}},
      {"button not interactable: caught, nothing clicks", true, true, false, {}},
      {"group lets the pointer through: the back button clicks", false, false, true, {"Back.click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    journal.clear();
    Platform::Canvas* canvas = MakeCanvas("Canvas");
    // This button fills the screen, so a tap that Popup's group lets through lands on it and
    // leaves a visible "Back.click".
    ButtonBox("Back", canvas, {0, 0, 1280, 720});
    Platform::RectTransform* popup = Box("Popup", canvas, {400, 200, 400, 300});
    auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
    // The flags are set on Popup's group and not on Front, so Front feels them through its parent.
    group->SetInteractable(c.groupInteractable);
    group->SetBlocksRaycasts(c.groupBlocks);
    Platform::Button* front = ButtonBox("Front", popup, {500, 250, 100, 60});
    front->SetInteractable(c.buttonInteractable);
    // The point lies inside Front (x 500..600, y 250..310) and over Back as well, so the journal
    // tells which of the two took it.
    Tap({550, 280});
    EXPECT_EQ(journal, c.journal);
    front->Press();  // a scripted press obeys the same rule
    // Press names its button directly and involves no hit test. In the first case the tap gives
    // one entry and the press a second, making 2; where Front reports that it is not interactable,
    // the count must stay as the tap left it.
    EXPECT_EQ(journal.size(), c.journal.size() + (front->IsInteractable() ? 1u : 0u));
  }
}

// Panel and Row carry groups but no graphic, so the button is the single visit. Its effect must
// combine both groups above it.
TEST_F(HitTestTest, WalkReportsWhatGroupsAndControlsDoToTheDrawing) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  Platform::RectTransform* panel = Box("Panel", canvas, {0, 0, 600, 400});
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  Platform::RectTransform* row = Box("Row", panel, {0, 0, 600, 100});
  auto* inner = row->gameObject()->AddComponent<CanvasGroup>();
  inner->SetAlpha(0.4f);
  inner->SetInteractable(false);
  Platform::Button* button = ButtonBox("Button", row, {0, 0, 100, 100});
  outer->SetAlpha(7.0f);  // clamped
  EXPECT_EQ(outer->alpha(), 1.0f);
  // The clamp check left the outer alpha at 1, so it is put back to 0.5 for the product checked
  // below.
  outer->SetAlpha(0.5f);

  std::vector<std::pair<std::string, float>> seen;
  Platform::Color tint;
  canvas->Walk([&](const Platform::GraphicVisit& v) {
    seen.push_back({v.graphic->gameObject()->name(), v.effect.alpha});
    if (v.graphic->gameObject() == button->gameObject()) tint = v.tint;
  });
  // Stops here if the count is wrong, because the next line indexes seen[0].
  ASSERT_EQ(seen.size(), 1u);
  // Nested alphas multiply: 0.5 x 0.4 = 0.2.
  EXPECT_NEAR(seen[0].second, 0.2f, 1e-6f);
  // The button itself was never switched off; the inner group's interactable flag alone gives it
  // the disabled colour.
  EXPECT_EQ(tint, button->colors().disabledColor);
}

}  // namespace UiTest
