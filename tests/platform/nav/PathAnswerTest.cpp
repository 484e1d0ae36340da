/*
 * Asks for paths on small voxel yards and checks the three kinds of answer: complete, partial, and
 * refused with no corners. Each test builds its yard with Use and queries through Path, which
 * leaves the return value in answered and hands back the path, so both are checked together. The
 * parameterised cases vary the area mask and the end points over one fixed scene. The last tests
 * cover queries without a mesh and the callback form, which has to agree with the direct call.
 */
#include <cmath>
#include <limits>
#include <ostream>

#include "platform/nav/NavMeshPathFinder.h"
#include "tests/platform/nav/NavFixture.h"

namespace NavTest {
namespace {

using PathAnswer = NavFixture;

// A 20 x 20 m yard and, 10 m across open water, an 8 x 8 m island nothing connects to.
TEST_F(PathAnswer, UnreachableEndGivesAPartialPathClampedToTheNearestReachablePoint) {
  VoxelScene scene = Ground(20, 20);
  scene.Fill({30, 16, 5}, {37, 16, 12});
  Use(scene);
  const Vector3 start{5.0f, kStreet, 8.5f}, island{34.0f, kStreet, 8.5f};
  const NavMeshPath path = Path(start, island);

  ASSERT_TRUE(answered);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LT(Flat(path.corners.front(), start), 0.01f);
  const Vector3 last = path.corners.back();
  // The yard ends at x = 20 and the island lies straight across at the same z, so the nearest
  // reachable point is just inside that edge with z still about 8.5.
  EXPECT_GT(last.x, 19.0f);
  EXPECT_LT(last.x, 20.0f);
  EXPECT_NEAR(last.z, 8.5f, 0.3f);
  EXPECT_NEAR(last.y, kStreet, 0.2f);
}

// A wall splits a 30 x 30 m yard; its 4 m gap is paved with area 2, and the yard's far edge leaves a 4 m way round.
struct MaskCase {
  const char* name;
  int mask;
  bool answered;
  bool goesRound;
  friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }
};

class AreaMask : public NavFixture, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(AreaMask, DecidesWhichAreasThePathMayCross) {
  const MaskCase& c = GetParam();
  VoxelScene scene = Ground(30, 30);
  // Voxels 12 to 17 cover 12 to 18 m, so the paving reaches beyond the gap on both sides of the
  // wall. The wall covers x = 0 to 26 and the cleared voxels 13 to 16 open it from 13 to 17,
  // leaving 26 to 30 as the way round.
  scene.Fill({12, 16, 12}, {17, 16, 17}, 2);
  scene.Fill({0, 17, 15}, {25, 18, 15});
  scene.Clear({13, 17, 15}, {16, 18, 15});
  Use(scene);
  const Vector3 start{14.5f, kStreet, 5.0f}, end{14.5f, kStreet, 25.0f};
  const NavMeshPath path = Path(start, end, c.mask);

  ASSERT_EQ(answered, c.answered);
  if (!c.answered) {
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    return;
  }
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // A path through the gap stays near x = 13 to 17, while one round the wall has to pass its end
  // at x = 26, so any point beyond 25 tells the two apart.
  const bool round = Touches(path.corners, [](Vector3 p) { return p.x > 25.0f; });
  EXPECT_EQ(round, c.goesRound);
  if (c.goesRound) {
    EXPECT_FALSE(Touches(path.corners, [](Vector3 p) { return p.x > 12 && p.x < 18 && p.z > 12 && p.z < 18; }));
  }
}

// Bit n of the mask admits area n, so clearing bit 2 closes the paved gap and forces the detour.
// With area 2 alone the query is refused, because both ends stand on plain ground some 7 m from
// the paving and have no permitted polygon near them.
INSTANTIATE_TEST_SUITE_P(
    Masks, AreaMask,
    ::testing::Values(MaskCase{"AllAreas", NavMesh::AllAreas, true, false},
                      MaskCase{"AllButArea2", NavMesh::AllAreas & ~(1 << 2), true, true},
                      MaskCase{"OnlyArea2", 1 << 2, false, false}, MaskCase{"NoArea", 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndsCase {
  const char* name;
  Vector3 start;
  Vector3 end;
  bool answered;
  friend void PrintTo(const EndsCase& c, std::ostream* os) { *os << c.name; }
};

class PathEnds : public NavFixture, public ::testing::WithParamInterface<EndsCase> {};

TEST_P(PathEnds, PointsAreMappedOntoTheMeshOnlyFromNearby) {
  const EndsCase& c = GetParam();
  Use(Ground(20, 20));
  const NavMeshPath path = Path(c.start, c.end);

  ASSERT_EQ(answered, c.answered);
  if (!c.answered) {
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    return;
  }
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_NEAR(path.corners.front().y, kStreet, 0.2f) << "the first corner is the start, on the floor";
  // Flat ignores height, so a start 1.5 m up still has to keep its x and z while the check above
  // brings it down to the floor.
  EXPECT_LT(Flat(path.corners.front(), c.start), 0.01f);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
// The yard covers 0 to 20 m. An end at x = 21 is 1 m off the edge and still maps onto it, while 60
// is 40 m out and 5 m below the floor is too deep, so those queries are refused.
INSTANTIATE_TEST_SUITE_P(
    Ends, PathEnds,
    ::testing::Values(EndsCase{"StartFarAway", {60, kStreet, 60}, {10, kStreet, 10}, false},
                      EndsCase{"EndFarAway", {5, kStreet, 5}, {60, kStreet, 60}, false},
                      EndsCase{"EndAStoreyBelow", {5, kStreet, 5}, {10, kStreet - 5, 10}, false},
                      EndsCase{"StartNotANumber", {kNaN, kStreet, 5}, {10, kStreet, 10}, false},
                      EndsCase{"StartAtABodysHeight", {5, kStreet + 1.5f, 5}, {10, kStreet, 10}, true},
                      EndsCase{"EndJustOffTheEdge", {5, kStreet, 5}, {21, kStreet, 10}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No Use here, so the engine has no mesh. The query is made twice because the count of one message
// can only show that the second failure adds none.
TEST_F(PathAnswer, WithoutAMeshEveryQueryFailsAndSaysSoOnce) {
  Path({1, 0, 1}, {2, 0, 2});
  EXPECT_FALSE(answered);
  const NavMeshPath path = Path({1, 0, 1}, {2, 0, 2});
  EXPECT_FALSE(answered);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_EQ(problems.size(), 1u);
}

TEST_F(PathAnswer, PathFinderCallsBackOnceBeforeReturning) {
  VoxelScene scene = Ground(20, 20);
  // The wall spans x = 5 to 15 between the two ends, so the path has to bend and the comparison of
  // corners covers more than a straight line.
  scene.Fill({5, 17, 10}, {14, 19, 10});
  Use(scene);
  const Vector3 start{10.0f, kStreet, 5.0f}, end{10.0f, kStreet, 16.0f};
  const NavMeshPath direct = Path(start, end);

  int calls = 0;
  Platform::NavMeshPathResult seen;
  Platform::NavMeshPathFinder::CalculatePath(start, end, NavMesh::AllAreas, [&](const auto& result) {
    ++calls;
    seen = result;
  });
  // The count is read straight after the call, so it proves that the callback ran before the
  // return, and not more than once.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(seen.success);
  EXPECT_EQ(seen.corners, direct.corners);

  Platform::NavMeshPathFinder::CalculatePath(start, {60, kStreet, 60}, NavMesh::AllAreas, [&](const auto& result) {
    ++calls;
    seen = result;
  });
  // A refused query still calls back, which takes the count from 1 to 2; a caller waiting for its
  // callback isn't left hanging.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(seen.success);
  EXPECT_TRUE(seen.corners.empty());
}

}  // namespace
}  // namespace NavTest
