#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/nav/DetourCorners.h"
#include "platform/nav/DetourMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshPathMemo.h"
#include "platform/nav/NavTuning.h"
#include "tests/platform/nav/NavFixture.h"
#include "tests/support/TestCity.h"

namespace NavTest {
namespace {

struct Trip {
  const char* name;
  Vector3 from, to;
  friend void PrintTo(const Trip& t, std::ostream* os) { *os << t.name; }
};

class CornersAlongACorridor : public ::testing::TestWithParam<Trip> {};

struct Full {
  std::array<float, Platform::NavTuning::kMaxPathCorners * 3> points;
  std::array<unsigned char, Platform::NavTuning::kMaxPathCorners> flags;
  std::array<dtPolyRef, Platform::NavTuning::kMaxPathCorners> refs;
  int count = 0;
  dtStatus status = 0;
};

// Draws through the memo and in full with Detour: the same corners to the bit, the same polygons, the same cut.
void ExpectDetoursCorners(const dtNavMeshQuery& query, const float start[3], const float goal[3],
                          const std::vector<dtPolyRef>& corridor, int corridorSize, Platform::NavMeshPathMemo& memo) {
  Full full;
  full.status = query.findStraightPath(start, goal, corridor.data(), corridorSize, full.points.data(),
                                       full.flags.data(), full.refs.data(), &full.count,
                                       Platform::NavTuning::kMaxPathCorners);
  Platform::CornerBuffer drawn;
  dtStatus status = 0;
  ASSERT_TRUE(
      Platform::DetourCorners::Draw(query, start, goal, corridor.data(), corridorSize, &memo, true, drawn, status));
  ASSERT_EQ(drawn.count, full.count);
  ASSERT_EQ(drawn.truncated, dtStatusDetail(full.status, DT_BUFFER_TOO_SMALL) != 0);
  for (int i = 0; i < full.count; ++i) {
    ASSERT_EQ(std::memcmp(&drawn.points[i * 3], &full.points[i * 3], 3 * sizeof(float)), 0) << "corner " << i;
    ASSERT_EQ(drawn.refs[i], full.refs[i]) << "corner " << i;
  }
}

// A walker steps 10 cm at a time along its own corners, passing corner after corner; its corridor is searched again
// whenever it stands in another polygon, and the memo's corners go with the old corridor. Between steps, starts jump
// about (back past a corner just passed, across the street, ahead past the next corner, back where it stands) along
// the same corridor. Every drawing through the memo must be Detour's full drawing, corner for corner, to the bit,
// polygons included, and most must share the memo's tail.
TEST_P(CornersAlongACorridor, AreDetoursOwnFromEveryStart) {
  const Trip& trip = GetParam();
  const std::unique_ptr<Platform::NavMeshData> data = Platform::NavMeshBuilder::Build(City(false));
  ASSERT_NE(data, nullptr);
  const dtNavMeshQuery& query = *data->detour()->query;
  static constexpr float kExtents[3] = {2.0f, 2.0f, 2.0f};
  dtQueryFilter filter;
  const auto nearest = [&](Vector3 p, float on[3]) {
    const float at[3] = {p.x, p.y, p.z};
    dtPolyRef ref = 0;
    query.findNearestPoly(at, kExtents, &filter, &ref, on);
    return ref;
  };
  float goal[3];
  const dtPolyRef endRef = nearest(trip.to, goal);
  ASSERT_NE(endRef, 0u);

  Platform::NavMeshPathMemo memo;
  std::vector<dtPolyRef> corridor(Platform::NavTuning::kMaxPathPolygons);
  int corridorSize = 0;
  const auto same = [&](const float start[3]) {
    ExpectDetoursCorners(query, start, goal, corridor, corridorSize, memo);
  };

  const Vector3 jumps[] = {{-3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -3.0f}, {1.5f, 0.0f, 1.5f}, {-0.7f, 0.0f, 2.5f},
                           {4.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f},  {0.3f, 0.0f, 0.0f}, {-6.0f, 0.0f, -6.0f}};
  Vector3 at = trip.from;
  int steps = 0, corridors = 0;
  for (; steps < 6000 && Flat(at, trip.to) > 0.5f; ++steps) {
    float start[3];
    const dtPolyRef startRef = nearest(at, start);
    ASSERT_NE(startRef, 0u) << "step " << steps;
    if (corridorSize == 0 || corridor[0] != startRef) {
      ASSERT_FALSE(dtStatusFailed(query.findPath(startRef, endRef, start, goal, &filter, corridor.data(),
                                                 &corridorSize, static_cast<int>(corridor.size()))));
      memo.Forget();
      ++corridors;
    }
    ASSERT_NO_FATAL_FAILURE(same(start)) << "step " << steps;
    for (const Vector3& jump : jumps) {
      if (steps % 7 != 0) break;
      const float jumped[3] = {start[0] + jump.x, start[1], start[2] + jump.z};
      ASSERT_NO_FATAL_FAILURE(same(jumped)) << "step " << steps << " jumping " << jump.x << ", " << jump.z;
    }
    Full path;
    query.findStraightPath(start, goal, corridor.data(), corridorSize, path.points.data(), path.flags.data(),
                           path.refs.data(), &path.count, Platform::NavTuning::kMaxPathCorners);
    ASSERT_GE(path.count, 2);
    const Vector3 from{path.points[0], path.points[1], path.points[2]};
    const Vector3 next{path.points[3], path.points[4], path.points[5]};
    const float left = Vector3::Distance(from, next);
    at = left <= 0.1f ? next : Vector3::Lerp(from, next, 0.1f / left);
  }
  EXPECT_LT(Flat(at, trip.to), 0.5f) << "the walk arrives";
  EXPECT_GT(corridors, 5) << "the walk crosses polygons";
  EXPECT_GT(memo.sharedTails(), static_cast<std::uint64_t>(steps) / 4) << "the tail is shared";
}

// A yard, a wide door, a pillar beyond it and a narrow door further on. Starts sweep the yard one way and back along
// one corridor, so the first corner moves from a jamb of the wide door to the pillar to the far door and back, and
// the memo last drew another first corner as often as the same one; the drawing must still be Detour's.
TEST(CornersThroughDoors, AreDetoursOwnFromEitherSideOfTheYard) {
  VoxelScene scene = Ground(12, 30);
  scene.Fill({0, 17, 7}, {11, 19, 7});
  scene.Clear({3, 17, 7}, {8, 18, 7});
  scene.Fill({5, 17, 10}, {6, 19, 11});
  scene.Fill({0, 17, 16}, {11, 19, 16});
  scene.Clear({10, 17, 16}, {10, 18, 16});
  const std::unique_ptr<Platform::NavMeshData> data = Platform::NavMeshBuilder::Build(scene.Faces());
  ASSERT_NE(data, nullptr);
  const dtNavMeshQuery& query = *data->detour()->query;
  static constexpr float kExtents[3] = {2.0f, 2.0f, 2.0f};
  dtQueryFilter filter;
  const float end[3] = {6.0f, kStreet, 26.0f};
  float goal[3];
  dtPolyRef endRef = 0;
  query.findNearestPoly(end, kExtents, &filter, &endRef, goal);
  ASSERT_NE(endRef, 0u);
  std::vector<dtPolyRef> corridor(Platform::NavTuning::kMaxPathPolygons);
  Platform::NavMeshPathMemo memo;
  dtPolyRef first = 0;
  int corridorSize = 0, compared = 0;
  for (int round = 0; round < 2; ++round) {
    for (float x = 0.5f; x < 11.5f; x += 0.125f) {
      for (float z = 0.5f; z < 6.5f; z += 1.5f) {
        const float at[3] = {round == 0 ? x : 12.0f - x, kStreet, z};
        float start[3];
        dtPolyRef startRef = 0;
        query.findNearestPoly(at, kExtents, &filter, &startRef, start);
        if (startRef == 0) continue;
        if (first == 0) {
          first = startRef;
          ASSERT_FALSE(dtStatusFailed(query.findPath(startRef, endRef, start, goal, &filter, corridor.data(),
                                                     &corridorSize, static_cast<int>(corridor.size()))));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectDetoursCorners(query, start, goal, corridor, corridorSize, memo))
            << "from " << at[0] << ", " << at[2];
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 500);
  EXPECT_GT(memo.sharedTails(), static_cast<std::uint64_t>(compared) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Trips, CornersAlongACorridor,
    ::testing::Values(Trip{"StreetToUpperFloor", {30.0f, kStreet, 15.0f}, {33.0f, 22.0f, 33.0f}},
                      Trip{"AcrossTheCity", {5.0f, kStreet, 5.0f}, {153.0f, 22.0f, 153.0f}},
                      Trip{"AlongTheWallsAndBack", {190.0f, kStreet, 190.0f}, {8.0f, kStreet, 100.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace NavTest
