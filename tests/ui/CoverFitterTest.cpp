// Popup windows and the HUD's area kept out from under the banner and on screen, on an overlay canvas scaled as the
// game's are (1280 x 720 matched by height), at several screen sizes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "ui/CoverFitter.h"
#include "ui/IScreenCover.h"

namespace PopupTest {
namespace {

using Ombrel::UI::CoverFitter;
using Platform::Rect;
using Platform::RectTransform;
using Platform::Vector2;

// Stands in for the ads layer: a test sets or resets `rect` at will, and an empty value means that
// nothing covers the screen.
class FixedCover : public Ombrel::UI::IScreenCover {
 public:
  std::optional<Rect> CoveredRect() override { return rect; }
  std::optional<Rect> rect;
};

// The banner as the ads layer places it by default: 600 x 120, 10 px in from the top-right corner (y up).
Rect TopRightBanner(int width, int height) {
  // The offsets are size plus margin: 600 + 10 and 120 + 10. At 1280 x 720 the banner's lower left
  // corner is at (670, 590); at 640 x 360 it is at (30, 230), where the banner takes nearly the
  // whole width.
  return {static_cast<float>(width) - 610.0f, static_cast<float>(height) - 130.0f, 600.0f, 120.0f};
}

class CoverFitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ombrel::UI::IScreenCover::Set(&cover);
    engine = std::make_unique<Platform::Engine>();
    Platform::GameObject* object = Platform::GameObject::Create("Canvas");
    canvas = RectTransform::Ensure(object);
    object->AddComponent<Platform::Canvas>();
    auto* scaler = object->AddComponent<Platform::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280.0f, 720.0f});
    // A match of 1 scales by height alone, so the canvas is 720 units tall at these sizes and its
    // width follows the aspect ratio. At 800 x 600 one unit is 0.833 px and the canvas is 960
    // units wide.
    scaler->SetMatchWidthOrHeight(1.0f);
  }
  void TearDown() override {
    // The engine goes first, so no fitter is left to ask for the cover when it is unset. The cover
    // must be unset because it is a member of this fixture, and the global pointer would otherwise
    // outlive it.
    engine.reset();
    Ombrel::UI::IScreenCover::Set(nullptr);
  }
  void Screen(int width, int height) {
    engine->GetSystem<Platform::InputSystem>().SetScreenSize(width, height);
    Step();
  }
  void Step(int frames = 2) { engine->Step(1.0f / 60.0f, frames); }

  // A centred window of `size` canvas units, or one hung from another point of the canvas.
  RectTransform* Window(Vector2 size, Vector2 anchor = {0.5f, 0.5f}, Vector2 position = {0.0f, 0.0f}) {
    RectTransform* rect = RectTransform::Create("Window", canvas);
    // One point serves as both anchors and as the pivot, so {1, 0.5} hangs the window by the
    // middle of its right edge and a negative x moves it inwards.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
  }
  static void Fit(RectTransform* rect) { rect->gameObject()->AddComponent<CoverFitter>()->padding = 12.0f; }
  // Where a rectangle lies on the screen, in pixels from the bottom left.
  static Rect OnScreen(const RectTransform* rect) {
    // Parents may have been rescaled since the last layout, so the rectangle is brought up to date
    // before its corners are read. Corner 0 is the lower left and corner 2 the upper right.
    rect->SyncWithParents();
    Platform::Vector3 c[4];
    rect->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    const float e = 0.01f;
    return inner.xMin() >= outer.xMin() - e && inner.yMin() >= outer.yMin() - e && inner.xMax() <= outer.xMax() + e &&
           inner.yMax() <= outer.yMax() + e;
  }

  FixedCover cover;
  std::unique_ptr<Platform::Engine> engine;
  RectTransform* canvas = nullptr;
};

TEST(CoverFitterFreeArea, TheLargestStripBesideTheCover) {
  // The cover leaves up to four full strips, and the one with the largest area wins. For the top
  // right banner, the strip below measures 1280 x 582 = 744,960 and the one to the left 662 x 720
  // = 476,640. That cover is the 600 x 120 banner grown by 8 on each side. When no strip is left,
  // the result is an empty rectangle at the screen's centre.
  const Rect screen{0, 0, 1280, 720};
  const struct {
    const char* name;
    Rect cover;
    Rect free;
  } cases[] = {
      {"clear of the screen", {1300, 0, 100, 100}, screen},
      {"banner at the top right", {662, 582, 616, 136}, {0, 0, 1280, 582}},
      {"banner at the bottom", {340, 0, 600, 140}, {0, 140, 1280, 580}},
      {"strip down the left edge", {0, 0, 200, 720}, {200, 0, 1080, 720}},
      {"strip down the right edge", {1000, 0, 280, 720}, {0, 0, 1000, 720}},
      {"over the whole screen", {-10, -10, 1300, 740}, {640, 360, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(CoverFitter::FreeArea(screen, c.cover), c.free) << c.name;
}

TEST(CoverFitterFreeArea, TheScaleAtWhichARectangleStaysInside) {
  // Arguments are the pivot's place, the size, the pivot and the area. A width of 1250 in 1000
  // gives 0.8. The window hung at x = 990 reaches left to 230 and fits across, so only its height
  // counts: 500 / 640. A 4000 square would need 0.125 and stops at the floor of 0.25.
  const Rect area{0, 0, 1000, 500};
  EXPECT_FLOAT_EQ(CoverFitter::ScaleToFit({500, 250}, {400, 200}, {0.5f, 0.5f}, area), 1.0f) << "fits as it is";
  EXPECT_FLOAT_EQ(CoverFitter::ScaleToFit({500, 250}, {1250, 200}, {0.5f, 0.5f}, area), 0.8f) << "too wide";
  EXPECT_FLOAT_EQ(CoverFitter::ScaleToFit({990, 250}, {760, 640}, {1.0f, 0.5f}, area), 500.0f / 640.0f)
      << "hung from its right edge, too tall";
  EXPECT_FLOAT_EQ(CoverFitter::ScaleToFit({500, 250}, {4000, 4000}, {0.5f, 0.5f}, area), 0.25f) << "never below";
}

// One row of the placement table. Size and position are in canvas units, while width and height
// are screen pixels; `moves` tells whether fitting should change the window's designed rectangle.
struct PlaceCase {
  const char* name;
  int width, height;
  bool banner;
  Vector2 size, anchor, position;
  bool moves;
};

class CoverFitterPlace : public CoverFitterTest, public ::testing::WithParamInterface<PlaceCase> {};

// Wherever it ends, the window lies on the screen and clear of the banner; it moves only when its own place is not.
TEST_P(CoverFitterPlace, TheWindowEndsOnScreenAndClearOfTheBanner) {
  const PlaceCase& c = GetParam();
  Screen(c.width, c.height);
  RectTransform* window = Window(c.size, c.anchor, c.position);
  // Measured before the fitter is added, so this is the untouched place that the final comparison
  // needs.
  const Rect designed = OnScreen(window);
  if (c.banner) cover.rect = TopRightBanner(c.width, c.height);
  Fit(window);
  Step();
  const Rect placed = OnScreen(window);
  const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
  EXPECT_TRUE(Inside(placed, screen)) << placed.x << ", " << placed.y << " " << placed.width << " x " << placed.height;
  if (cover.rect) {
    EXPECT_FALSE(placed.Overlaps(*cover.rect));
  }
  EXPECT_EQ(placed != designed, c.moves);
}

// The settings window spans y 160 to 560 and stays below the banner's edge at 590, so it is the
// one row that must not move. The catalogue reaches 680 and does. At 800 x 600 the catalogue is
// 933 px wide and too large even without a banner. The corner control at 640 x 360 covers x 515 to
// 595 and y 285 to 330, wholly behind the banner.
INSTANTIATE_TEST_SUITE_P(
    Table, CoverFitterPlace,
    ::testing::Values(
        PlaceCase{"settingsClearOfTheBanner", 1280, 720, true, {520, 400}, {0.5f, 0.5f}, {0, 0}, false},
        PlaceCase{"catalogueUnderTheBanner", 1280, 720, true, {1120, 640}, {0.5f, 0.5f}, {0, 0}, true},
        PlaceCase{"itemsOnTheRightUnderTheBanner", 1024, 768, true, {760, 640}, {1.0f, 0.5f}, {-30, 0}, true},
        PlaceCase{"catalogueWiderThanTheScreen", 800, 600, false, {1120, 640}, {0.5f, 0.5f}, {0, 0}, true},
        PlaceCase{"catalogueNarrowWithBanner", 800, 600, true, {1120, 640}, {0.5f, 0.5f}, {0, 0}, true},
        PlaceCase{"smallestWindow", 640, 360, true, {960, 640}, {0.5f, 0.5f}, {0, 0}, true},
        PlaceCase{"cornerControlUnderTheBanner", 640, 360, true, {160, 90}, {1.0f, 1.0f}, {-90, -60}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoverFitterTest, AWindowGoesBackToItsPlaceWhenTheBannerGoes) {
  RectTransform* window = Window({1120, 640});
  Fit(window);
  Step();
  const Rect designed = OnScreen(window);
  cover.rect = TopRightBanner(1280, 720);
  Step();
  const Rect moved = OnScreen(window);
  // The banner's lower edge is at 590 and the free area ends 8 px below it, at 582. The window's
  // own padding must keep it at least 8 px further down, at 574 or lower.
  EXPECT_LT(moved.yMax(), 582.0f - 8.0f + 0.01f) << "below the banner, kept a gap away";
  EXPECT_LT(moved.width, designed.width) << "shrunk to fit the rest of the screen";
  EXPECT_NEAR(moved.center().x, 640.0f, 0.01f) << "still in the middle across";
  cover.rect.reset();
  Step();
  EXPECT_EQ(OnScreen(window), designed);
  // Position alone is not enough: the shrink has to be undone too, so the fitter must work from
  // the designed placement and not from its last result.
  EXPECT_FLOAT_EQ(window->transform()->localScale().x, 1.0f);
}

TEST_F(CoverFitterTest, ANewScreenSizeMovesTheBannerAndTheWindowWithIt) {
  RectTransform* window = Window({1120, 640});
  Fit(window);
  cover.rect = TopRightBanner(1280, 720);
  Step();
  // Screen() runs frames while the cover still has its old rectangle, which at 800 x 600 only
  // touches the upper right corner. The placement from that in-between state must not stick once
  // the banner moves.
  Screen(800, 600);
  cover.rect = TopRightBanner(800, 600);
  Step();
  const Rect placed = OnScreen(window);
  EXPECT_TRUE(Inside(placed, {0, 0, 800, 600}));
  EXPECT_FALSE(placed.Overlaps(*cover.rect));
}

// The HUD's area: the free part itself, with as many canvas units each way as the canvas, so nothing in it crowds.
TEST_F(CoverFitterTest, TheHudAreaBecomesTheFreePartAndKeepsItsUnits) {
  RectTransform* area = RectTransform::Create("SafeArea", canvas);
  // Stretched anchors with no size delta make the area equal to the canvas, so any later
  // difference comes from the fitter.
  area->SetAnchors({0, 0}, {1, 1});
  area->SetSizeDelta({0, 0});
  area->gameObject()->AddComponent<CoverFitter>()->mode = CoverFitter::Mode::Screen;
  RectTransform* menu = RectTransform::Create("Menu", area);
  menu->SetAnchors({1, 1}, {1, 1});
  menu->SetPivot({1, 1});
  menu->SetAnchoredPosition({-24, -24});
  menu->SetSizeDelta({732, 64});
  for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {800, 600}, {640, 360}}) {
    Screen(width, height);
    cover.rect = TopRightBanner(width, height);
    Step();
    const Rect free{0, 0, static_cast<float>(width), cover.rect->yMin() - 8.0f};
    const Rect placed = OnScreen(area);
    EXPECT_NEAR(placed.yMax(), free.yMax(), 0.05f) << width << " x " << height;
    EXPECT_NEAR(placed.width, free.width, 0.05f) << width << " x " << height;
    // The area gets fewer pixels but no fewer units, so its scale must drop. At 800 x 600 the free
    // part is 462 px high; spread over 720 units that is about 0.64 px per unit, against 0.83 on
    // the canvas.
    EXPECT_GE(area->rect().height, 719.9f) << "as tall as the canvas in units";
    EXPECT_GE(area->rect().width, canvas->rect().width - 0.1f) << "as wide as the canvas in units";
    EXPECT_FALSE(OnScreen(menu).Overlaps(*cover.rect)) << width << " x " << height;
    EXPECT_TRUE(Inside(OnScreen(menu), free)) << width << " x " << height;
  }
  cover.rect.reset();
  Step();
  // The loop ended at 640 x 360, so without a cover the area must fill that screen again.
  EXPECT_EQ(OnScreen(area), (Rect{0, 0, 640, 360}));
}

}  // namespace
}  // namespace PopupTest
