/*
 * Builds a small street block with one house lot and asks for a path from the street to the upper
 * floor, once with the door open and once with it walled up. The tests check the path's status,
 * where it passes the fence and the house front, and where it ends.
 */
#include <cmath>

#include "tests/platform/nav/NavFixture.h"
#include "tests/support/TestCity.h"

namespace NavTest {
namespace {

// A 40 x 40 m street block with one house lot at (10, 20): its gate at x 19..21, its door at x 19, z 24, its upper
// floor (22) over x 19..24, z 25..32.
VoxelScene HouseLot(bool doorOpen) {
  VoxelScene s = Ground(40, 40);
  AddHouseLot(s, 10, 20, doorOpen);
  return s;
}

const Vector3 kStartGate{20.0f, kStreet, 5.0f};
const Vector3 kUpstairs{22.0f, 22.0f, 28.0f};

using HouseLotPath = NavFixture;

TEST_F(HouseLotPath, FromTheStartGateThroughTheDoorAndUpTheStairs) {
  Use(HouseLot(true));
  const NavMeshPath path = Path(kStartGate, kUpstairs);

  ASSERT_TRUE(answered);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_LT(Flat(path.corners.front(), kStartGate), 0.01f);
  EXPECT_LT(Flat(path.corners.back(), kUpstairs), 0.05f);
  EXPECT_NEAR(path.corners.back().y, 22.0f, 0.3f);
  // These are the path's x where it passes z = 20.5, in the fence line, and z = 24.5, in the house
  // front. The bounds below tie it to the gate and to the door, one metre wide from x 19.
  const float atGate = CrossingX(path.corners, 20.5f);
  const float atDoor = CrossingX(path.corners, 24.5f);
  EXPECT_TRUE(atGate > 19.0f && atGate < 22.0f) << "crosses the fence at x = " << atGate;
  EXPECT_TRUE(atDoor > 19.0f && atDoor < 20.0f) << "crosses the house front at x = " << atDoor;
}

TEST_F(HouseLotPath, WithTheDoorWalledUpTheUpperFloorIsOutOfReach) {
  Use(HouseLot(false));
  const NavMeshPath path = Path(kStartGate, kUpstairs);

  ASSERT_TRUE(answered);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  ASSERT_FALSE(path.corners.empty());
  // Height tells the two outcomes apart: the upper floor is at 22, so an end below 19 has not
  // climbed the stairs.
  EXPECT_LT(path.corners.back().y, 19.0f) << "the partial path ends outside, on the lot";
}

}  // namespace
}  // namespace NavTest
