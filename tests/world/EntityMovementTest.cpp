#include <algorithm>
#include <cmath>

#include "tests/world/MoverFixture.h"

namespace MoverTest {
namespace {

using EntityMovementTest = MoverFixture;

TEST_F(EntityMovementTest, ArrivalWithinOneMetreComesOnTheNextStepExactlyOnce) {
  UseFlatNavMesh();
  EntityMovement* mover = Walker({0, 0, 0});
  engine->Step(kFrame);
  int arrived = 0;
  mover->MoveTo({0.8f, 0.0f, 0.0f}, [&] { ++arrived; });
  engine->Step(kFrame);
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(mover->destinationReached);
  EXPECT_TRUE(mover->IsAtDestination());
  mover->StopMoving();
  Run(0.5f);
  EXPECT_EQ(arrived, 1);
}

TEST_F(EntityMovementTest, ANewMoveReplacesTheCallbackOfTheOldOne) {
  UseFlatNavMesh();
  EntityMovement* mover = Walker({0, 0, 0});
  engine->Step(kFrame);
  int first = 0, second = 0;
  mover->MoveTo({0, 0, 10}, [&] { ++first; });
  mover->MoveTo({0, 0, 0.5f}, [&] { ++second; });
  Run(1.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// With the target 90 degrees to the side the body turns without walking; a slow turner never counts as stuck.
TEST_F(EntityMovementTest, TurningInPlaceNeverWalksOrCountsAsStuck) {
  UseFlatNavMesh();
  EntityMovement* mover = Walker({0, 0, 0});
  mover->rotationSpeed = 0.05f;
  engine->Step(kFrame);
  mover->MoveTo({10, 0, 0}, nullptr);
  for (int step = 0; step < 20 * 50; ++step) {
    engine->Step(kFrame);
    ASSERT_LT(Flat(probe->seen).magnitude(), 1e-4f) << "step " << step;
  }
  EXPECT_FALSE(mover->isStuck);
  EXPECT_EQ(mover->stuckTimer, 0.0f);
  mover->rotationSpeed = 10.0f;
  Run(3.0f);
  EXPECT_GT(Flat(mover->transform()->position()).x, 1.0f) << "walks once the heading is within 30 degrees";
}

// Only a "Floor" obstacle within 3 m ahead lifts the walker, at exactly 1 m/s.
TEST_F(EntityMovementTest, AFloorObstacleAheadLiftsTheBody) {
  struct Case {
    const char* layer;
    bool lifts;
  };
  for (const Case& c : {Case{"Floor", true}, Case{"Default", false}}) {
    SCOPED_TRACE(c.layer);
    TearDown();
    SetUp();
    UseFlatNavMesh();
    Wall({0.0f, 0.25f, 2.5f}, {4.0f, 0.5f, 1.0f}, c.layer);
    EntityMovement* mover = Walker({0, 0, 0});
    engine->Step(kFrame);
    mover->MoveTo({0, 0, 10}, nullptr);
    engine->Step(kFrame);
    EXPECT_EQ(probe->seen.y == 1.0f, c.lifts) << "vertical " << probe->seen.y;
    EXPECT_NEAR(probe->seen.z, mover->moveSpeed, 1e-3f);
  }
}

TEST_F(EntityMovementTest, WithoutAPathTheBodyHeadsStraightForItsDestination) {
  EntityMovement* mover = Walker({0, 0, 0});
  engine->Step(kFrame);
  bool arrived = false;
  mover->MoveTo({0, 0, 6}, [&] { arrived = true; });
  Run(3.0f);
  EXPECT_TRUE(arrived);
}

// A wall the mesh does not know pins the walker: after 15 s it is placed at its next corner (here the destination);
// a walker with a home is placed at home on its third time instead, chase cleared and state ReturningHome.
TEST_F(EntityMovementTest, APinnedWalkerIsPlacedAlongItsPathAndARivalIsSentHomeTheThirdTime) {
  UseFlatNavMesh();
  Wall({0.0f, 1.0f, 2.0f}, {6.0f, 2.0f, 0.5f});
  EntityMovement* mover = Walker({0, 0, 0}, true);
  home->blackboard.isChasing = true;
  engine->Step(kFrame);
  for (int time = 1; time <= 3; ++time) {
    SCOPED_TRACE(time);
    mover->rb->SetPosition({0, 0, 0});
    engine->Step(kFrame);
    bool arrived = false;
    mover->MoveTo({0, 0, 6}, [&] { arrived = true; });
    Run(14.0f);
    EXPECT_LT(mover->transform()->position().z, 2.0f) << "still pinned before 15 s";
    Run(2.0f);
    if (time < 3) {
      EXPECT_TRUE(arrived);
      EXPECT_EQ(mover->countStuck, time);
      continue;
    }
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(mover->isMovingToDestination);
    EXPECT_LT(Vector3::Distance(mover->transform()->position(), home->home), 0.2f);
    EXPECT_EQ(mover->countStuck, 0);
    EXPECT_FALSE(home->blackboard.isChasing);
    EXPECT_EQ(home->blackboard.currentState, KT52::NPC::NPCBlackboard::NPCState::ReturningHome);
  }
}

// Halfway there the mesh is rebaked with a block in the way (known to the mesh only): from the next step the walker
// steers round it rather than along the corridor it had found on the old mesh, and still arrives.
TEST_F(EntityMovementTest, ARebakeMidWalkIsFollowedAtTheNextStep) {
  UseFlatNavMesh();
  EntityMovement* mover = Walker({0, 0, -10});
  engine->Step(kFrame);
  bool arrived = false;
  mover->MoveTo({0, 0, 10}, [&] { arrived = true; });
  Run(1.0f);
  ASSERT_EQ(mover->pathPoints.size(), 2u) << "a straight line on the open mesh";

  Platform::NavMeshBuildInput input;
  input.AddQuad({-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40});
  input.AddObstacle({0.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 1.0f});
  Platform::NavMesh::SetNavMeshData(Platform::NavMeshBuilder::Build(input));
  engine->Step(kFrame);
  ASSERT_GE(mover->pathPoints.size(), 3u);
  EXPECT_GE(std::fabs(mover->pathPoints[1].x), 5.0f) << "the next corner is a corner of the block";
  Run(12.0f);
  EXPECT_TRUE(arrived);
}

// Off the edge of the ground the body falls; far below its destination it is placed back like a stuck one and
// still arrives, instead of falling for ever.
TEST_F(EntityMovementTest, AWalkerThatFellOffTheWorldIsPlacedBackAndArrives) {
  UseFlatNavMesh();
  EntityMovement* mover = Walker({70, 0, 0});
  engine->Step(kFrame);
  bool arrived = false;
  mover->MoveTo({0, 0, 0}, [&] { arrived = true; });
  float lowest = 0.0f;
  for (int step = 0; step < 8 * 50 && !arrived; ++step) {
    engine->Step(kFrame);
    lowest = std::min(lowest, mover->transform()->position().y);
  }
  EXPECT_TRUE(arrived);
  EXPECT_LT(lowest, -EntityMovement::kFallenDepth + 5.0f) << "it did fall first";
  EXPECT_GT(lowest, -EntityMovement::kFallenDepth - 10.0f) << "and was caught soon after passing the depth";
  EXPECT_GT(mover->transform()->position().y, -1.0f);
}

}  // namespace
}  // namespace MoverTest
