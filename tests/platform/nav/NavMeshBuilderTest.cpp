/*
 * Checks what the builder does with input it can't fully use: no mesh when there is nothing to
 * walk on, and a mesh from the rest when one part is bad. The builder is either called directly,
 * where null or custom settings matter, or through the fixture's Use, which installs the result
 * for path queries. The fixture gathers warnings and errors in problems, so a test can tell a
 * logged fault from a silent one.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "tests/platform/nav/NavFixture.h"

namespace NavTest {
namespace {

using Platform::NavMeshBuildInput;

using NavMeshBuild = NavFixture;

TEST_F(NavMeshBuild, NothingToBuildFromGivesNoMeshAndSaysWhy) {
  EXPECT_EQ(Platform::NavMeshBuilder::Build(NavMeshBuildInput{}), nullptr);
  EXPECT_FALSE(problems.empty());

  // The first build has already logged, so without this clear the second check on problems would
  // pass even if the walls were dropped silently.
  problems.clear();
  NavMeshBuildInput onlyWalls;  // upright faces and a box: solid, nothing to walk on
  onlyWalls.AddQuad({0, 0, 0}, {0, 3, 0}, {5, 3, 0}, {5, 0, 0});
  onlyWalls.AddObstacle({2, 1, 2}, {1, 1, 1});
  EXPECT_EQ(Platform::NavMeshBuilder::Build(onlyWalls), nullptr);
  EXPECT_FALSE(problems.empty());
}

// Each fault is added to a sound yard: it is logged, left out, and the yard still gets its mesh.
struct FaultCase {
  const char* name;
  std::function<void(NavMeshBuildInput&)> spoil;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class BuildFault : public NavFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(BuildFault, IsLoggedAndTheRestStillBuilds) {
  NavMeshBuildInput input = Ground(20, 20).Faces();
  // The fault goes in after the yard's faces, so small indices such as 0 and 1 already name real
  // corners and the bad value is what makes the triangle unusable.
  GetParam().spoil(input);
  Use(input);
  EXPECT_FALSE(problems.empty());
  const NavMeshPath path = Path({2, kStreet, 2}, {18, kStreet, 18});
  EXPECT_TRUE(answered);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

const float kInf = std::numeric_limits<float>::infinity();
INSTANTIATE_TEST_SUITE_P(
    Faults, BuildFault,
    ::testing::Values(
        FaultCase{"IndexOutOfRange", [](NavMeshBuildInput& in) { in.indices.insert(in.indices.end(), {0, 1, 99999}); }},
        FaultCase{"NegativeIndex", [](NavMeshBuildInput& in) { in.indices.insert(in.indices.end(), {-1, 0, 1}); }},
        FaultCase{"NonFiniteCorner",
                  [](NavMeshBuildInput& in) { in.AddTriangle({0, 17, 0}, {kInf, 17, 1}, {1, 17, 0}); }},
        FaultCase{"AreasDoNotMatchTriangles", [](NavMeshBuildInput& in) { in.areas.assign(3, 2); }},
        FaultCase{"AreaAbove15", [](NavMeshBuildInput& in) { in.AddTriangle({0, 17, 0}, {0, 17, 1}, {1, 17, 0}, 40); }},
        FaultCase{"NonFiniteBox", [](NavMeshBuildInput& in) { in.AddObstacle({10, 18, 10}, {kInf, 1, 1}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshBuild, UnusableSettingsAreClampedAndSaid) {
  Platform::NavMeshBuildSettings settings;
  settings.tileSize = 3;
  settings.agentRadius = std::numeric_limits<float>::quiet_NaN();
  auto data = Platform::NavMeshBuilder::Build(Ground(20, 20).Faces(), settings);
  ASSERT_NE(data, nullptr);
  // Two settings are unusable, the tile size and the radius, so exactly two messages are expected:
  // one that stayed silent or was reported twice would fail here.
  EXPECT_EQ(problems.size(), 2u);
  NavMesh::SetNavMeshData(std::move(data));
  Path({2, kStreet, 2}, {18, kStreet, 18});
  EXPECT_TRUE(answered);
}

// A 6 x 6 m block standing 1.5 m out of the floor: neither its top nor the floor under it is walkable.
TEST_F(NavMeshBuild, ObstacleBoxTopsAreNotWalkable) {
  NavMeshBuildInput input = Ground(20, 20).Faces();
  // Centre 17.5 and half height 1 put the box from y = 16.5 to 18.5, sunk half a metre into the
  // floor at 17, and from 7 to 13 in x and z.
  input.AddObstacle({10, 17.5f, 10}, {3, 1.0f, 3});
  Use(input);
  const NavMeshPath onTop = Path({2, kStreet, 10}, {10, 18.5f, 10});
  // The streamed text is evaluated only when the expectation fails, so back() isn't called on the
  // empty corner list of a refused query.
  EXPECT_FALSE(answered) << "a point on the box maps to no polygon; got a path ending at " << onTop.corners.back().x
                         << ", " << onTop.corners.back().y << ", " << onTop.corners.back().z;
  const NavMeshPath around = Path({2, kStreet, 10}, {18, kStreet, 10});
  EXPECT_TRUE(answered);
  EXPECT_FALSE(Touches(around.corners, [](Vector3 p) { return std::fabs(p.x - 10) < 3 && std::fabs(p.z - 10) < 3; }));
}

}  // namespace
}  // namespace NavTest
