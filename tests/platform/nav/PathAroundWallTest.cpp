#include <cmath>
#include <ostream>

#include "platform/engine/Quaternion.h"
#include "tests/platform/nav/NavFixture.h"

namespace NavTest {
namespace {

using Platform::Quaternion;

struct WallCase {
  const char* name;
  bool voxels;     // the wall as voxel faces, else as an obstacle box
  float yawDegrees;
  friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
};

class PathAroundWall : public NavFixture, public ::testing::WithParamInterface<WallCase> {};

// A 10 m wall, 3 m high, across a 20 x 20 m yard, between the start and the end.
TEST_P(PathAroundWall, GoesAroundTheWallEnd) {
  const WallCase& c = GetParam();
  const Vector3 center{10.0f, 18.5f, 10.5f}, half{5.0f, 1.5f, 0.5f};
  const Quaternion turn = Quaternion::Euler(0.0f, c.yawDegrees, 0.0f);
  VoxelScene scene = Ground(20, 20);
  if (c.voxels) scene.Fill({5, 17, 10}, {14, 19, 10});
  Platform::NavMeshBuildInput input = scene.Faces();
  if (!c.voxels) input.AddObstacle(center, half, turn);
  Use(input);

  const Vector3 start{10.0f, kStreet, 5.0f}, end{10.0f, kStreet, 16.0f};
  const NavMeshPath path = Path(start, end);

  ASSERT_TRUE(answered);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_LT(Flat(path.corners.front(), start), 0.01f);
  EXPECT_NEAR(path.corners.front().y, kStreet, 0.2f);
  EXPECT_LT(Flat(path.corners.back(), end), 0.01f);
  EXPECT_GT(Length(path.corners), 11.0f + 2.0f);
  // Polygon edges are simplified a quarter cell either way, so a turned box's corner may be grazed by a few cm.
  const Quaternion toLocal = Quaternion::Inverse(turn);
  EXPECT_FALSE(Touches(path.corners, [&](Vector3 p) {
    const Vector3 local = toLocal * (Vector3{p.x, center.y, p.z} - center);
    return std::fabs(local.x) <= half.x - 0.1f && std::fabs(local.z) <= half.z - 0.1f;
  })) << "the path walks through the wall";
}

INSTANTIATE_TEST_SUITE_P(Walls, PathAroundWall,
                         ::testing::Values(WallCase{"VoxelWall", true, 0.0f}, WallCase{"BoxWall", false, 0.0f},
                                           WallCase{"TurnedBoxWall", false, 37.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

using PathAcrossTiles = NavFixture;

// 140 m of open ground spans three tiles; the seams must join so a straight walk stays straight.
TEST_F(PathAcrossTiles, StraightWalkCrossesTileSeams) {
  Use(Ground(140, 10));
  ASSERT_GE(NavMesh::data()->tileCount(), 3);
  const Vector3 start{2.0f, kStreet, 5.0f}, end{138.0f, kStreet, 5.0f};
  const NavMeshPath path = Path(start, end);
  ASSERT_TRUE(answered);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_NEAR(Length(path.corners), 136.0f, 0.1f);
  for (const Vector3& corner : path.corners) EXPECT_NEAR(corner.z, 5.0f, 0.05f);
}

}  // namespace
}  // namespace NavTest
