/*
 * Tests toggles, toggle groups and partly filled images through taps, hit tests and the geometry
 * an image reports. Toggles made by MakeToggle write "name.on" or "name.off" to the journal, so
 * its contents show which changes were announced and in what order. Filled images are checked by
 * two helpers, one for the total area of the returned polygons and one for whether a given point
 * is covered.
 */
#include <cmath>

#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace UiTest {

using Platform::Image;
using Platform::Toggle;
using Platform::ToggleGroup;

class ControlsTest : public UiFixture {
 protected:
  // The box image serves as the toggle's target graphic, and a null group leaves the toggle on its
  // own. The listener is added last and holds its own copy of the name.
  Toggle* MakeToggle(const std::string& name, Platform::Component* parent, Rect r, ToggleGroup* group = nullptr) {
    Image* image = ImageBox(name, parent, r);
    auto* toggle = image->gameObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(image);
    toggle->SetGroup(group);
    toggle->onValueChanged.Add([this, name](bool on) { journal.push_back(name + (on ? ".on" : ".off")); });
    return toggle;
  }
};

TEST_F(ControlsTest, TogglesSwitchNotifyOnlyWhenAskedAndShowTheirMark) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  Toggle* music = MakeToggle("Music", canvas, {0, 0, 100, 100});
  Image* mark = ImageBox("Check", music, {10, 10, 20, 20});
  music->SetGraphic(mark);
  // The toggle starts off, so handing it the mark is enough to hide it.
  EXPECT_FALSE(mark->enabled());
  music->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(music->isOn());
  EXPECT_TRUE(mark->enabled());
  EXPECT_TRUE(journal.empty());
  music->SetIsOn(true);  // no change, no event
  // The toggle was switched on above, so the first tap turns it off and the second on again. The
  // journal starts with "Music.off", which also shows that neither setter call was announced.
  Tap({50, 50});
  Tap({50, 50});
  EXPECT_EQ(journal, (std::vector<std::string>{"Music.off", "Music.on"}));
  music->SetInteractable(false);
  Tap({50, 50});
  // Still on: the tap did nothing, as the toggle no longer takes input.
  EXPECT_TRUE(music->isOn());
}

TEST_F(ControlsTest, AGroupKeepsItsTogglesExclusive) {
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* normal = MakeToggle("Normal", canvas, {0, 0, 100, 100}, group);
  Toggle* golden = MakeToggle("Golden", canvas, {100, 0, 100, 100}, group);
  Toggle* diamond = MakeToggle("Diamond", canvas, {200, 0, 100, 100}, group);

  normal->SetIsOn(true);
  Tap({150, 50});
  // The toggle that gives way reports before the one that was tapped.
  EXPECT_EQ(journal, (std::vector<std::string>{"Normal.on", "Normal.off", "Golden.on"}));
  journal.clear();
  Tap({150, 50});  // the last toggle on cannot switch itself off
  EXPECT_TRUE(golden->isOn());
  EXPECT_TRUE(journal.empty());
  diamond->SetIsOnWithoutNotify(true);  // silent, and silently turns the others off
  EXPECT_TRUE(journal.empty());
  // Golden was on until now, so its absence shows that the silent switch kept the group exclusive.
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{diamond}));

  group->SetAllowSwitchOff(true);
  Tap({250, 50});
  EXPECT_EQ(journal, (std::vector<std::string>{"Diamond.off"}));
  EXPECT_FALSE(group->AnyTogglesOn());
  normal->SetIsOn(true);
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(normal->isOn());

  // The group drops a destroyed member after a frame and keeps the others in the order they
  // joined.
  Platform::Object::Destroy(golden->gameObject());
  Step();
  EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{normal, diamond}));
}

// Area of convex polygons (shoelace), and whether a point lies in one of them.
float Area(const std::vector<std::vector<Vector2>>& polys) {
  float total = 0.0f;
  for (const auto& p : polys)
    for (size_t i = 0; i < p.size(); ++i) {
      const Vector2& a = p[i];
      const Vector2& b = p[(i + 1) % p.size()];
      // Each polygon adds a signed area, positive when counter-clockwise, and fabs is taken of the
      // sum only. Polygons must therefore share one winding, or they cancel out, and an overlap
      // counts twice. For the unit square the four edges give 0, 0.5, 0.5 and 0, which makes 1.
      total += 0.5f * (a.x * b.y - b.x * a.y);
    }
  return std::fabs(total);
}
bool Covers(const std::vector<std::vector<Vector2>>& polys, Vector2 q) {
  for (const auto& p : polys) {
    bool pos = false, neg = false;
    for (size_t i = 0; i < p.size(); ++i) {
      Vector2 a = p[i], b = p[(i + 1) % p.size()];
      // The sign tells on which side of the edge q lies. Inside a convex polygon it is the same
      // for every edge, whichever way the polygon winds, so only a mix of signs rules q out.
      float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
      // The tolerance lets a point on an edge count as covered.
      pos = pos || cross > 1e-4f;
      neg = neg || cross < -1e-4f;
    }
    // A polygon without points would also pass here, so the empty case below relies on the image
    // returning none.
    if (!(pos && neg)) return true;
  }
  return false;
}

TEST_F(ControlsTest, FilledImagesShowTheirPartFromTheirOrigin) {
  using FM = Image::FillMethod;
  struct Case {
    const char* name;
    FM method;
    int origin;
    bool clockwise;
    float amount;
    float areaShare;
    Vector2 inside;   // local point (the image spans -50..50) that must be shown
    Vector2 outside;  // and one that must not
  };
  // In the first radial row the sweep starts at the bottom and goes clockwise, which is to the
  // left: a quarter covers x and y from -50 to 0, so (-20, -30) is shown and (20, -30) is not. In
  // the 90 degree row half a sweep, counter-clockwise from the bottom edge, reaches the diagonal
  // and leaves the triangle below it.
  const Case cases[] = {
      {"horizontal from the left", FM::Horizontal, 0, true, 0.25f, 0.25f, {-40, 0}, {-20, 0}},
      {"horizontal from the right", FM::Horizontal, 1, true, 0.5f, 0.5f, {10, 40}, {-10, 0}},
      {"vertical from the top", FM::Vertical, 1, true, 0.1f, 0.1f, {0, 45}, {0, 35}},
      {"radial 360 from the bottom, clockwise", FM::Radial360, 0, true, 0.25f, 0.25f, {-20, -30}, {20, -30}},
      {"radial 360 from the bottom, counter-clockwise", FM::Radial360, 0, false, 0.25f, 0.25f, {20, -30}, {-20, -30}},
      {"radial 360 three quarters", FM::Radial360, 2, true, 0.75f, 0.75f, {-30, -30}, {-10, 40}},
      {"radial 180 around the bottom edge", FM::Radial180, 0, true, 0.5f, 0.5f, {-30, 10}, {30, 10}},
      {"radial 90 around the bottom-left corner", FM::Radial90, 0, false, 0.5f, 0.5f, {30, -40}, {-40, 30}},
      {"empty", FM::Radial360, 0, true, 0.0f, 0.0f, {1000, 1000}, {0, 0}},
  };
  Platform::Canvas* canvas = MakeCanvas("Canvas");
  Image* image = ImageBox("Cooldown", canvas, {0, 0, 100, 100});
  image->rectTransform()->SetPivot({0.5f, 0.5f});  // centred on the screen's bottom-left corner now
  image->SetType(Image::Type::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    auto polys = image->FillGeometry();
    // The image is 100 by 100, so a share of 0.25 means 2500 square units.
    EXPECT_NEAR(Area(polys), c.areaShare * 10000.0f, 1.0f);
    // With nothing shown there is no inside point to test; that row only fills the field.
    if (c.amount > 0) {
      EXPECT_TRUE(Covers(polys, c.inside));
    }
    EXPECT_FALSE(Covers(polys, c.outside));
  }
  // The last row's settings still apply: a thin wedge clockwise from the bottom, nowhere near the
  // point tapped in the upper right.
  image->SetFillAmount(0.1f);
  EXPECT_EQ(HitAt({45, 45}), "Cooldown");  // the whole rectangle is hit whatever the fill
  image->SetFillAmount(3.0f);
  // An amount above 1 is clamped, and the full image then comes back as a single polygon.
  EXPECT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(image->FillGeometry().size(), 1u);
}

}  // namespace UiTest
