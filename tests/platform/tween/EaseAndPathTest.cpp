/*
 * Checks the easing curves and the Catmull-Rom path first on their own, then through tweens that
 * move, turn and scale objects. The plain tests call Easing::Evaluate and CatmullRomPath directly.
 * The tests on EaseAndPathTest start a tween and step it by frames of 1/60 s, and the path tween
 * is compared with a path built separately from the same points.
 */
#include <cmath>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Ease.h"
#include "tests/platform/tween/TweenFixture.h"

using namespace Platform;
using namespace TweenTest;

namespace {

class EaseAndPathTest : public TweenFixture {};

TEST(EaseTest, EveryCurveRunsFromExactlyZeroToExactlyOne) {
  // Relies on the enum running without gaps from Linear to InOutBounce. A curve added outside that
  // range is not tested. Inputs of -3 and 7 must be clamped to the ends.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, -3.0f), 0.0f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 7.0f), 1.0f) << e;
    EXPECT_FALSE(std::isnan(Easing::Evaluate(ease, 0.37f))) << e;
  }
}

TEST(EaseTest, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  // The input is clamped but the result is not: back curves leave the range 0 to 1, and code that
  // uses them has to allow for it.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
}

TEST(CatmullRomPathTest, ThePathRunsThroughEveryPointSampledPerSegmentAndWalksByLength) {
  const std::vector<Vector3> points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 5}, {0, 10, -5}};
  CatmullRomPath path(points, 10);
  ASSERT_EQ(path.segmentCount(), 3);
  // Three segments of 10 steps share their joints, which makes 3 x 10 + 1 samples and puts point s
  // at index s * 10.
  ASSERT_EQ(path.samples().size(), 31u);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(path.samples()[s * 10], points[s]) << "segment " << s << " starts on its point";
    EXPECT_NEAR(Vector3::Distance(path.Evaluate(s, 1.0f), points[s + 1]), 0.0f, 1e-4f);
  }
  EXPECT_EQ(path.PointAt(0.0f), points.front());
  EXPECT_EQ(path.PointAt(1.0f), points.back());
  EXPECT_GT(path.length(), 30.0f) << "at least the straight-line distances";
  // Even speed: consecutive equal steps of percentage cover (nearly) equal stretches of curve.
  float shortest = 1e9f, longest = 0.0f;
  // The straight distances between points are 10, about 11.2 and about 14.1. Giving each segment
  // an equal share of the percentage would make steps on the last one much longer and break the
  // ratio below.
  for (int i = 0; i < 50; ++i) {
    const float d = Vector3::Distance(path.PointAt(i / 50.0f), path.PointAt((i + 1) / 50.0f));
    shortest = std::min(shortest, d);
    longest = std::max(longest, d);
  }
  EXPECT_LT(longest / shortest, 1.15f);
}

TEST(CatmullRomPathTest, DegeneratePathsStayPut) {
  EXPECT_EQ(CatmullRomPath({}, 10).PointAt(0.5f), Vector3::zero());
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}}, 10).PointAt(0.5f), Vector3(1, 2, 3));
  // All points coincide, so the length is zero and PointAt must not divide by it. A resolution of
  // 0 is raised to 1 in the case after this.
  CatmullRomPath still({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 10);
  EXPECT_EQ(still.length(), 0.0f);
  EXPECT_EQ(still.PointAt(0.4f), Vector3(1, 1, 1));
  CatmullRomPath coarse({{0, 0, 0}, {1, 0, 0}}, 0);
  EXPECT_EQ(coarse.resolution(), 1);
}

TEST_F(EaseAndPathTest, APathTweenStartsWhereTheObjectIsAndPassesEveryWaypoint) {
  Transform* icon = MakeObject("icon");
  icon->SetPosition({-20, 5, 0});
  const std::vector<Vector3> waypoints = {{0, 0, 0}, {50, 80, 0}, {100, 0, 0}};
  // The object's own position comes first, ahead of the waypoints: DOPath is given three points
  // but flies through four.
  CatmullRomPath expected({{-20, 5, 0}, {0, 0, 0}, {50, 80, 0}, {100, 0, 0}}, 10);
  Tween::DOPath(icon, waypoints, 1.0f)->SetEase(Ease::Linear);
  float nearestToPeak = 1e9f;
  for (int f = 1; f <= 60; ++f) {
    Step();
    EXPECT_NEAR(Vector3::Distance(icon->position(), expected.PointAt(f / 60.0f)), 0.0f, 1e-2f) << "frame " << f;
    nearestToPeak = std::min(nearestToPeak, Vector3::Distance(icon->position(), waypoints[1]));
  }
  EXPECT_EQ(icon->position(), waypoints.back());
  EXPECT_LT(nearestToPeak, 3.0f) << "the flight passes over the middle waypoint";
}

TEST_F(EaseAndPathTest, RotationsTakeTheShortWayAndEndOnTheGivenAngles) {
  Transform* cam = MakeObject("camera");
  cam->SetEulerAngles({0, 350, 0});
  Tween::DORotate(cam, {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
  Step(30);
  // From 350 to 10 degrees the short way is 20 degrees through 0, so halfway is 0. Blending the
  // plain numbers would pass through 180.
  EXPECT_NEAR(Quaternion::Angle(cam->rotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.05f);
  Step(30);
  EXPECT_NEAR(Quaternion::Angle(cam->rotation(), Quaternion::Euler(0, 10, 0)), 0.0f, 0.05f);
}

TEST_F(EaseAndPathTest, AxisScalesLeaveTheOtherAxesAlone) {
  Transform* trap = MakeObject("trap");
  trap->SetLocalScale({2, 1, 3});
  Tween::DOScaleY(trap, 0.0f, 0.5f);
  Tween::DOScaleX(trap, 4.0f, 0.5f);
  // Half a second is 30 frames, plus one to spare. Both tweens run on the same scale vector, so
  // each may write only its own axis, or it would undo the other's.
  Step(31);
  EXPECT_EQ(trap->localScale(), Vector3(4, 0, 3));
}

}  // namespace
