/*
 * Checks where rectangles end up, given anchors, pivots, canvas scaling and layout groups, with
 * expected values worked out by hand. Positions are read back as local positions, as world corners
 * or through screen point conversion, so the same placement is seen from several sides. Most
 * checks read right after a setter, without stepping a frame, and therefore require values to be
 * up to date on demand. Layout groups are the exception and are run through an explicit rebuild.
 */
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace UiTest {

using Platform::CanvasScaler;
using Platform::RectTransform;
using Platform::RectTransformUtility;
using Platform::Vector3;

// Compares each axis on its own with a small tolerance, since scales such as 2/3 and rotations
// don't come out exact in floats.
void ExpectNear(Vector2 got, Vector2 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

using RectLayoutTest = UiFixture;

TEST_F(RectLayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    const char* name;
    // Size is the parent's size times the anchor span, plus sizeDelta. The pivot's place is the
    // point at the pivot's fraction between the anchors, plus anchoredPosition. For the left
    // column: height 200 x 1 - 40 = 160, and the pivot sits at (-200 + 8, 100 - 4) = (-192, 96).
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 size, localPosition;
  };
  // The parent is 400 x 200 around its centre: its rectangle runs from (-200, -100) to (200, 100).
  const Case cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {10, 20}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}, {50, 50}, {195, 95}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {380, 190}, {0, 0}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {400, 30}, {0, -95}},
      {"left column, pivot top-left", {0, 0}, {0, 1}, {0, 1}, {60, -40}, {8, -4}, {60, 160}, {-192, 96}},
  };
  RectTransform* parent = RectTransform::Create("Parent");
  parent->SetSizeDelta({400, 200});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = RectTransform::Create(c.name, parent);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectNear(rt->rect().size(), c.size);
    // The rectangle is expressed around its own pivot, so its bottom-left is minus pivot times
    // size. The left column with pivot (0, 1) and height 160 starts at (0, -160).
    ExpectNear(rt->rect().position(), {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y});
    Vector3 lp = rt->transform()->localPosition();
    ExpectNear({lp.x, lp.y}, c.localPosition);
  }
  // World corners go through the whole transform chain.
  parent->transform()->SetPosition({1000, 500, 0});
  // Scale applies around the pivot at (1000, 500): half of 400 x 200 doubled is 400 x 200, so the
  // corners lie at 1000 ± 400 and 500 ± 200.
  parent->transform()->SetLocalScale({2, 2, 1});
  Vector3 corners[4];
  parent->GetWorldCorners(corners);
  ExpectNear({corners[0].x, corners[0].y}, {600, 300});
  ExpectNear({corners[2].x, corners[2].y}, {1400, 700});
}

TEST_F(RectLayoutTest, TransformAndRectangleStayInStep) {
  RectTransform* parent = RectTransform::Create("Parent");
  parent->SetSizeDelta({400, 200});
  RectTransform* corner = RectTransform::Create("Corner", parent);
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({50, 50});
  corner->SetAnchoredPosition({-10, -10});

  // A parent resize keeps the anchored position: the child stays in the corner.
  parent->SetSizeDelta({600, 300});
  // The parent's top-right corner is now at (300, 150) from its centre; 10 less on each axis gives
  // (290, 140).
  EXPECT_EQ(corner->transform()->localPosition(), (Vector3{290, 140, 0}));
  // Moving the Transform from outside (a tween) is taken into the anchored position.
  corner->transform()->SetLocalPosition({250, 100, 3});
  // Measured from the corner at (300, 150), the new place (250, 100) is (-50, -50). Depth has no
  // counterpart in the rectangle and must survive as it is.
  ExpectNear(corner->anchoredPosition(), {-50, -50});
  EXPECT_EQ(corner->transform()->localPosition().z, 3.0f);
  // Re-parenting without keeping the world place keeps the rectangle's own values.
  RectTransform* other = RectTransform::Create("Other");
  other->SetSizeDelta({100, 100});
  corner->transform()->SetParent(other->transform(), false);
  ExpectNear(corner->anchoredPosition(), {-50, -50});
  // The corner of the 100 x 100 parent is at (50, 50), and the kept offset of (-50, -50) brings
  // the child to its centre. The depth of 3 is kept as well.
  EXPECT_EQ(corner->transform()->localPosition(), (Vector3{0, 0, 3}));
  // Offsets of a stretched rectangle.
  RectTransform* fill = RectTransform::Create("Fill", parent);
  fill->SetAnchors({0, 0}, {1, 1});
  // Offsets are the distances from the anchor corners. Setting the upper one afterwards must leave
  // the lower one alone, which is why both are read back.
  fill->SetOffsetMin({10, 20});
  fill->SetOffsetMax({-30, -40});
  // 600 - 10 - 30 = 560 wide and 300 - 20 - 40 = 240 high.
  ExpectNear(fill->rect().size(), {560, 240});
  ExpectNear(fill->offsetMin(), {10, 20});
  ExpectNear(fill->offsetMax(), {-30, -40});
  // The anchors stay stretched, so a width of 100 has to be reached through a negative size delta
  // of 100 - 600 = -500. The height is not touched.
  fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  ExpectNear(fill->rect().size(), {100, 240});
}

TEST_F(RectLayoutTest, ScalerMatchesWidthOrHeightInLogSpace) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    Vector2 reference;
    // 0 follows the width, 1 follows the height, and values between blend the two ratios.
    float match;
    Vector2 screen;
    float scale;
  };
  using M = CanvasScaler::ScreenMatchMode;
  // Blending works on the logarithms of the ratios. For 200 x 50 against 100 x 100 these are +1
  // and -1 in base 2: a match of 0.5 gives 2^0 = 1, where a plain mean of 2 and 0.5 would give
  // 1.25. A match of 0.25 gives 0.75 - 0.25 = 0.5, hence 2^0.5. Expand takes the smaller ratio and
  // Shrink the larger.
  const Case cases[] = {
      {M::MatchWidthOrHeight, {1920, 1080}, 0.0f, {1280, 720}, 2.0f / 3.0f},
      {M::MatchWidthOrHeight, {1080, 1920}, 1.0f, {1080, 2400}, 1.25f},
      {M::MatchWidthOrHeight, {1080, 1920}, 0.0f, {1080, 2400}, 1.0f},
      {M::MatchWidthOrHeight, {100, 100}, 0.5f, {200, 50}, 1.0f},  // 2x and 0.5x meet at 1x
      {M::MatchWidthOrHeight, {100, 100}, 0.25f, {200, 50}, std::pow(2.0f, 0.5f)},
      {M::Expand, {100, 100}, 0.0f, {200, 50}, 0.5f},
      {M::Shrink, {100, 100}, 0.0f, {200, 50}, 2.0f},
  };
  // ScaleFor takes the screen size as an argument, so one scaler without a canvas can serve all
  // cases.
  auto* scaler = Platform::GameObject::Create("Scaler")->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  for (const Case& c : cases) {
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetReferenceResolution(c.reference);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler->ScaleFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " m " << c.match;
  }
  // In this mode the screen size and the settings left over from the last case must have no
  // influence.
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler->SetScaleFactor(1.5f);
  EXPECT_EQ(scaler->ScaleFor({123, 456}), 1.5f);
}

TEST_F(RectLayoutTest, OverlayCanvasSpansTheScreenAndFollowsItsSize) {
  Platform::Canvas* canvas = MakeCanvas("Hud");
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  RectTransform* corner = RectTransform::Create("TopRight", canvas->rectTransform());
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({300, 150});
  corner->SetAnchoredPosition({0, 0});
  // The canvas is measured in its own units: 1280 / (2/3) = 1920. No step is needed for the
  // scaler's settings to show.
  ExpectNear(canvas->rectTransform()->rect().size(), {1920, 1080});
  Vector3 c[4];
  corner->GetWorldCorners(c);
  ExpectNear({c[2].x, c[2].y}, {1280, 720});  // in screen pixels
  ExpectNear({c[0].x, c[0].y}, {1080, 620});  // 300 x 150 canvas units at 2/3

  input().SetScreenSize(1920, 1080);
  // The new size is checked after a step. The screen now equals the reference, so the scale is 1
  // and the 300 x 150 box covers as many pixels.
  Step();
  corner->GetWorldCorners(c);
  ExpectNear({c[2].x, c[2].y}, {1920, 1080});
  ExpectNear({c[0].x, c[0].y}, {1620, 930});
}

TEST_F(RectLayoutTest, ScreenPointsConvertIntoLocalPoints) {
  Platform::Canvas* canvas = MakeCanvas("Hud");
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetScaleFactor(2.0f);
  RectTransform* box = RectTransform::Create("Box", canvas->rectTransform());
  // At scale 2 the box covers 80 x 80 pixels around the screen centre (640, 360), so x 600..680.
  box->SetSizeDelta({40, 40});
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {660, 370}, nullptr, local));
  // The point is (20, 10) pixels from the centre, which is (10, 5) in canvas units. The miss below
  // at x = 690 is 10 pixels past the right edge.
  ExpectNear(local, {10, 5});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {660, 370}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {690, 370}, nullptr));
  box->transform()->SetLocalEulerAngles({0, 0, 90});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {660, 360}, nullptr, local));
  // The offset of 20 pixels to the right is 10 units; turned back by the box's 90 degrees it
  // points down the local y axis.
  ExpectNear(local, {0, -10});

  // A world-space panel 10 units in front of the camera, facing it.
  auto* camGo = Platform::GameObject::Create("Camera");
  auto* cam = camGo->AddComponent<Platform::Camera>();
  RectTransform* panel = RectTransform::Create("Panel");
  panel->transform()->SetPosition({0, 0, 10});
  panel->SetSizeDelta({4, 4});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {640, 360}, cam, local));
  ExpectNear(local, {0, 0});
  // A known point on the panel is projected to the screen and converted back. The panel is
  // unscaled and centred on the camera's axis, so local and world x and y agree.
  Vector3 edge = cam->WorldToScreenPoint({1.5f, -1, 10});
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {edge.x, edge.y}, cam, local));
  ExpectNear(local, {1.5f, -1});
  // Near the top of the screen the ray does meet the panel's plane, but beyond its half height of
  // 2 units.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {640, 719}, cam));
  ExpectNear(RectTransformUtility::WorldToScreenPoint(cam, {0, 0, 10}), {640, 360});
  panel->transform()->SetEulerAngles({0, 90, 0});  // edge-on: the ray never meets its plane
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {640, 360}, cam, local));
}

TEST_F(RectLayoutTest, LayoutRebuildPlacesChildrenAndFitsContentAtOnce) {
  RectTransform* list = RectTransform::Create("List");
  // With the pivot at the top-left, the list's top-left corner stays at the origin while its
  // height changes, so the expected y values run downwards from 0.
  list->SetPivot({0, 1});
  list->SetSizeDelta({200, 10});
  auto* group = list->gameObject()->AddComponent<Platform::LayoutGroup>();
  group->SetDirection(Platform::LayoutGroup::Direction::Vertical);
  group->SetPadding({5, 5, 10, 10});
  group->SetSpacing(4);
  group->SetChildAlignment(Platform::TextAnchor::UpperCenter);
  auto* fitter = list->gameObject()->AddComponent<Platform::ContentSizeFitter>();
  fitter->SetVerticalFit(Platform::ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* a = RectTransform::Create("A", list);
  a->SetSizeDelta({100, 50});
  RectTransform* hidden = RectTransform::Create("Hidden", list);
  // The inactive child sits between A and B, so giving it any room, even one spacing, would shift
  // B.
  hidden->gameObject()->SetActive(false);
  RectTransform* b = RectTransform::Create("B", list);
  b->SetSizeDelta({190, 30});
  auto* label = b->gameObject()->AddComponent<Platform::Text>();
  label->SetFontSize(20);
  label->SetText("x2");
  // B has its own fitter inside a list that is also fitted. One rebuild must settle B's width
  // before the list centres it, or B would be placed as if it were still 190 wide.
  auto* labelFit = b->gameObject()->AddComponent<Platform::ContentSizeFitter>();
  labelFit->SetHorizontalFit(Platform::ContentSizeFitter::FitMode::PreferredSize);

  Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  // Two characters at 10 px each.
  ExpectNear(b->rect().size(), {20, 30});                  // the label's own width
  ExpectNear(list->rect().size(), {200, 10 + 50 + 4 + 30 + 10});
  Vector3 ca[4], cb[4];
  a->GetWorldCorners(ca);
  b->GetWorldCorners(cb);
  // The inner width is 200 - 5 - 5 = 190. A starts at 5 + (190 - 100) / 2 = 50, and B at 5 + (190
  // - 20) / 2 = 90. B's top is 10 + 50 + 4 = 64 below the list's.
  ExpectNear({ca[1].x, ca[1].y}, {50, -10});   // top-left: centred across 200, below the top padding
  ExpectNear({cb[1].x, cb[1].y}, {90, -64});

  group->SetDirection(Platform::LayoutGroup::Direction::Grid);
  group->SetCellSize({60, 40});
  // Two columns put B beside A in the first row, again with the hidden child left out of the
  // count.
  group->SetConstraintCount(2);
  group->SetChildAlignment(Platform::TextAnchor::UpperLeft);
  Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  b->GetWorldCorners(cb);
  ExpectNear({cb[1].x, cb[1].y}, {5 + 60 + 4, -10});
  // In a grid the cell size wins over B's own fitter, which made it 20 wide before.
  ExpectNear(b->rect().size(), {60, 40});
}

}  // namespace UiTest

namespace UiTest {
namespace {

// A child made under a parent whose pivot is off centre must still start at anchored position zero: a stretched
// label fills its panel instead of sitting on the panel's pivot.
TEST_F(RectLayoutTest, AStretchedChildFillsAParentWithACornerPivot) {
  auto* canvas = MakeCanvas("hud");
  RectTransform* box = RectTransform::Create("box", canvas->transform());
  box->SetAnchors({0, 1}, {0, 1});
  box->SetPivot({0, 1});
  box->SetAnchoredPosition({24, -24});
  box->SetSizeDelta({220, 56});
  RectTransform* label = RectTransform::Create("label", box);
  // The anchored position is deliberately not set: it is the value under test. Starting on the
  // box's pivot instead would leave the label at (-110, 28) from the centre of the 220 x 56 box.
  label->SetAnchors({0, 0}, {1, 1});
  label->SetSizeDelta({0, 0});
  Step(2);
  Vector3 b[4], l[4];
  box->GetWorldCorners(b);
  label->GetWorldCorners(l);
  // All four corners are compared, so both a shift and a wrong size are caught.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(l[i].x, b[i].x, 1e-3f);
    EXPECT_NEAR(l[i].y, b[i].y, 1e-3f);
  }
  EXPECT_EQ(label->anchoredPosition(), (Platform::Vector2{0, 0}));
}

}  // namespace
}  // namespace UiTest
