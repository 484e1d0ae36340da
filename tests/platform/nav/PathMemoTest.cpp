#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/nav/NavMeshPathMemo.h"
#include "tests/platform/nav/NavFixture.h"
#include "tests/support/TestCity.h"

namespace NavTest {
namespace {

using Platform::NavMeshPathMemo;

// A query through the memo next to a fresh one: the memo must never change an answer it is asked to save work on.
class PathMemo : public NavFixture {
 protected:
  void ExpectSameAsFresh(Vector3 from, Vector3 to, int mask = NavMesh::AllAreas) {
    NavMeshPath remembered;
    const bool rememberedAnswer = NavMesh::CalculatePath(from, to, mask, memo, remembered);
    const NavMeshPath fresh = Path(from, to, mask);
    ASSERT_EQ(rememberedAnswer, answered);
    ASSERT_EQ(remembered.status, fresh.status);
    ASSERT_EQ(remembered.corners, fresh.corners);
  }
  // The memo's answer, which the caller then checks on its own.
  NavMeshPath Remembered(Vector3 from, Vector3 to) {
    NavMeshPath path;
    answered = NavMesh::CalculatePath(from, to, NavMesh::AllAreas, memo, path);
    return path;
  }

  NavMeshPathMemo memo;
};

struct WalkCase {
  const char* name;
  Vector3 from, to;
  friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

class PathMemoWalk : public PathMemo, public ::testing::WithParamInterface<WalkCase> {};

// A walker's queries, 10 cm apart along its own path, through gates, a door and up the stairs, passing corner after
// corner: every answer as fresh, most corridors reused and most corners after the first few taken from the last
// answer.
TEST_P(PathMemoWalk, AnswersAsAFreshQueryAtEveryStep) {
  const WalkCase& c = GetParam();
  Use(City(false));
  Vector3 at = c.from;
  int steps = 0;
  for (; steps < 6000 && Flat(at, c.to) > 0.5f; ++steps) {
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsFresh(at, c.to)) << "step " << steps << " at " << at.x << ", " << at.z;
    const NavMeshPath path = Path(at, c.to);
    ASSERT_GE(path.corners.size(), 2u);
    const Vector3 next = path.corners[1];
    const float left = Vector3::Distance(path.corners[0], next);
    at = left <= 0.1f ? next : Vector3::Lerp(path.corners[0], next, 0.1f / left);
  }
  EXPECT_LT(Flat(at, c.to), 0.5f) << "the walk arrives";
  EXPECT_GT(memo.reusedCorridors(), static_cast<std::uint64_t>(steps) * 3 / 4);
  EXPECT_GT(memo.sharedTails(), static_cast<std::uint64_t>(steps) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Trips, PathMemoWalk,
    ::testing::Values(WalkCase{"StreetToUpperFloor", {30.0f, kStreet, 15.0f}, {33.0f, 22.0f, 33.0f}},
                      WalkCase{"AcrossTheCity", {5.0f, kStreet, 5.0f}, {153.0f, 22.0f, 153.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// One memo, asked about other ends and masks in turn, off the mesh too: it follows each change.
TEST_F(PathMemo, FollowsTheEndAndTheMaskItIsAskedWith) {
  VoxelScene scene = Ground(30, 30);
  scene.Fill({12, 16, 12}, {17, 16, 17}, 2);
  scene.Fill({0, 17, 15}, {25, 18, 15});
  scene.Clear({13, 17, 15}, {16, 18, 15});
  Use(scene);
  const Vector3 start{14.5f, kStreet, 5.0f}, across{14.5f, kStreet, 25.0f}, near{4.0f, kStreet, 8.0f};
  const int allButArea2 = NavMesh::AllAreas & ~(1 << 2);
  struct Ask {
    Vector3 to;
    int mask;
  };
  const Ask asks[] = {{across, NavMesh::AllAreas}, {across, NavMesh::AllAreas}, {across, allButArea2},
                      {across, 1 << 2},            {across, NavMesh::AllAreas}, {{60, kStreet, 60}, -1},
                      {near, NavMesh::AllAreas},   {across, NavMesh::AllAreas}, {across, allButArea2}};
  for (size_t i = 0; i < std::size(asks); ++i)
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsFresh(start, asks[i].to, asks[i].mask)) << "ask " << i;
  EXPECT_EQ(memo.reusedCorridors(), 1u) << "only the one repeated ask reuses its corridor";
}

// The whole answer comes back only for the very same ask: a start one float step away, another end, another mask
// or an ask from off the mesh each get what a fresh query gets, in any order.
TEST_F(PathMemo, AnAnswerComesBackOnlyForTheVerySameAsk) {
  VoxelScene scene = Ground(30, 30);
  scene.Fill({12, 17, 12}, {17, 18, 17});
  Use(scene);
  const Vector3 start{14.5f, kStreet, 5.0f}, end{14.5f, kStreet, 25.0f};
  const Vector3 nudged{std::nextafter(start.x, 100.0f), start.y, start.z};
  struct Ask {
    Vector3 from, to;
    int mask;
  };
  const Ask asks[] = {{start, end, NavMesh::AllAreas},  {start, end, NavMesh::AllAreas},
                      {nudged, end, NavMesh::AllAreas}, {start, end, NavMesh::AllAreas},
                      {start, end, 1 << 2},             {start, end, NavMesh::AllAreas},
                      {start, {4.0f, kStreet, 8.0f}, NavMesh::AllAreas}, {{60, kStreet, 60}, end, NavMesh::AllAreas},
                      {{60, kStreet, 60}, end, NavMesh::AllAreas},       {start, end, NavMesh::AllAreas}};
  for (size_t i = 0; i < std::size(asks); ++i)
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsFresh(asks[i].from, asks[i].to, asks[i].mask)) << "ask " << i;
}

// The memo was filled on an open yard; the rebaked yard has a wall across it. The old corridor must not be reused,
// even where the new mesh hands out the same polygon references.
TEST_F(PathMemo, ARebakeDropsWhatTheOldMeshFound) {
  const Vector3 start{10.0f, kStreet, 5.0f}, end{10.0f, kStreet, 16.0f};
  Use(Ground(20, 20));
  Remembered(start, end);
  const NavMeshPath straight = Remembered(start, end);
  ASSERT_TRUE(answered);
  ASSERT_EQ(memo.reusedCorridors(), 1u);
  EXPECT_FALSE(Touches(straight.corners, [](Vector3 p) { return p.x < 5.0f || p.x > 15.0f; }));

  VoxelScene walled = Ground(20, 20);
  walled.Fill({5, 17, 10}, {14, 19, 10});
  Use(walled);
  ASSERT_NO_FATAL_FAILURE(ExpectSameAsFresh(start, end));
  EXPECT_EQ(memo.reusedCorridors(), 1u);
  const NavMeshPath round = Remembered(start, end);
  EXPECT_TRUE(Touches(round.corners, [](Vector3 p) { return p.x < 5.0f || p.x > 15.0f; })) << "round the wall";

  NavMesh::RemoveAllNavMeshData();
  Remembered(start, end);
  EXPECT_FALSE(answered) << "no mesh, no answer, whatever the memo holds";
}

}  // namespace
}  // namespace NavTest
