/*
 * Puts pairs of colliders into one engine, runs fixed steps and reads the shared journal to see
 * which pairs count as touching. A ContactJournal on one or both objects writes enters and exits
 * there, so an empty journal means no contact was raised. Objects stay in the world until the
 * fixture drops the engine, so the loops give each pair its own place and clear the journal before
 * stepping. Two of the tests change layers, exclusions or the unheard mask during an overlap and
 * expect the exit or enter on the next step.
 */
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

using Strings = std::vector<std::string>;

// A null layer gives the empty mask, which excludes nothing when handed to SetExcludeLayers.
int32_t MaskOf(const char* layer) { return layer == nullptr ? 0 : LayerMask::GetMask({layer}); }

struct FilterCase {
  const char* what;
  const char* wallLayer;
  const char* moverLayer;
  bool matrixIgnores;
  // Null in either exclusion field means that side excludes no layer. An exclusion on one side is
  // enough to part the pair, so the rows try each side alone.
  const char* wallExcludes;
  const char* moverExcludes;
  bool touches;
};

const FilterCase kCases[] = {
    {"layers that touch", "House1", "Npc", false, nullptr, nullptr, true},
    {"the matrix keeps them apart", "House1", "Npc", true, nullptr, nullptr, false},
    {"the wall excludes the mover's layer", "House1", "Npc", false, "Npc", nullptr, false},
    {"the mover excludes the wall's layer", "House1", "Npc", false, nullptr, "House1", false},
    {"excluding some other layer changes nothing", "House1", "Npc", false, "Pet", "House2", true},
    {"one layer with itself", "Bot", "Bot", false, nullptr, nullptr, true},
};

class Filter : public PhysicsFixture, public ::testing::WithParamInterface<FilterCase> {};

// A sphere sent at a wall either stops and reports a contact, or passes through without a word; a trigger wall
// reports the pass or stays silent by the same rule.
TEST_P(Filter, LayerMatrixAndExcludedLayersDecideContacts) {
  const FilterCase& c = GetParam();
  // Set once for both passes below. It outlives the loop and is undone by ResetLayerCollisions in
  // TearDown, so it does not reach the next case.
  if (c.matrixIgnores)
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer(c.wallLayer), LayerMask::NameToLayer(c.moverLayer));
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger wall" : "solid wall");
    journal.clear();
    // The first pass's wall and mover are still in the world during the second. Each wall reaches
    // 2 m either way in z, so 50 m keeps the passes apart.
    const float z = trigger ? 50.0f : 0.0f;
    // The wall fills x from 1.75 to 2.25, so the sphere of radius 0.5 coming from x = 0 first
    // touches it with its centre at 1.25.
    GameObject* wall = Box("wall", {2, 0, z}, {0.5f, 4, 4}, c.wallLayer, trigger);
    wall->GetComponent<Collider>()->SetExcludeLayers(MaskOf(c.wallExcludes));
    wall->AddComponent<ContactJournal>(&journal);
    GameObject* mover = GameObject::Create("mover");
    mover->SetLayer(LayerMask::NameToLayer(c.moverLayer));
    mover->transform()->SetPosition({0, 0, z});
    auto* sphere = mover->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetExcludeLayers(MaskOf(c.moverExcludes));
    // Dynamic but without gravity, so the sphere keeps its height and flies straight along x.
    Rigidbody* rb = Body(mover);
    rb->SetVelocity({4, 0, 0});
    Step(75);  // 6 m: well past the wall
    // Beyond 2.75 the sphere is clear of the back face, so 3 separates one that went through, near
    // x = 6, from one held at about 1.25.
    const bool passed = mover->transform()->position().x > 3.0f;
    EXPECT_EQ(!journal.empty(), c.touches) << c.what;
    // A trigger does not hold the sphere back even when it reports it, so only a solid wall that
    // touches may stop it.
    EXPECT_EQ(passed, trigger || !c.touches) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Filter, ::testing::ValuesIn(kCases));

TEST_F(PhysicsFixture, OneSideMustMoveForAPairToTouch) {
  struct Case {
    const char* what;
    bool aTrigger;
    int aBody;  // 0 none, 1 kinematic, 2 dynamic
    bool bTrigger;
    int bBody;
    bool touches;
  };
  const Case cases[] = {
      {"two static solids", false, 0, false, 0, false},
      {"static trigger, static solid", true, 0, false, 0, false},
      {"static trigger, kinematic solid", true, 0, false, 1, true},
      {"kinematic trigger, kinematic trigger", true, 1, true, 1, true},
      {"kinematic solid, static solid", false, 1, false, 0, false},
      {"kinematic solid, kinematic solid", false, 1, false, 1, false},
      {"kinematic solid, dynamic solid", false, 1, false, 2, true},
  };
  // Pairs of earlier rows remain in the world; 20 m between them limits each row to its own two
  // boxes.
  float x = 0;
  for (const Case& c : cases) {
    journal.clear();
    GameObject* a = Box("a", {x, 0, 0}, {1, 1, 1}, "Default", c.aTrigger);
    if (c.aBody > 0) Body(a, false, c.aBody == 1);
    a->AddComponent<ContactJournal>(&journal);
    // Boxes 1 m wide with centres 0.5 m apart overlap from the start, so a single step decides the
    // row.
    GameObject* b = Box("b", {x + 0.5f, 0, 0}, {1, 1, 1}, "Default", c.bTrigger);
    if (c.bBody > 0) Body(b, false, c.bBody == 1);
    Step();
    EXPECT_EQ(!journal.empty(), c.touches) << c.what;
    x += 20;
  }
}

TEST_F(PhysicsFixture, ChangingLayersOrExclusionsWhileTouchingEndsTheContact) {
  GameObject* gate = Box("gate", {0, 0, 0}, {2, 2, 2}, "House1", true);
  gate->AddComponent<ContactJournal>(&journal);
  GameObject* player = Box("player", {0, 0, 0}, {1, 1, 1}, "Default");
  Body(player, false, true);
  Step();
  ASSERT_EQ(journal, (Strings{"gate+player"}));

  journal.clear();
  // Neither object moves: the player's new layer falls under the gate's new exclusions, and that
  // alone must raise the exit.
  gate->GetComponent<Collider>()->SetExcludeLayers(LayerMask::GetMask({"Player", "House"}));
  player->SetLayer(LayerMask::NameToLayer("Player"));
  Step();
  EXPECT_EQ(journal, (Strings{"gate-player"}));

  journal.clear();
  // "Npc" is not among the gate's exclusions, so the pair, still overlapping, begins again.
  player->SetLayer(LayerMask::NameToLayer("Npc"));
  Step();
  EXPECT_EQ(journal, (Strings{"gate+player"}));
}

// The game's tables leave the voxel chunks and house floors unheard by triggers: a trigger meeting a solid there
// raises nothing on either side, while solids still collide there and two triggers still meet.
TEST_F(PhysicsFixture, TriggersNeverPairWithSolidsOnLayersUnheardByTriggers) {
  struct Case {
    const char* what;
    const char* aLayer;
    bool aTrigger;
    int aBody;  // 0 none, 1 kinematic, 2 dynamic
    const char* bLayer;
    bool bTrigger;
    int bBody;
    bool touches;
  };
  // The last three rows each lift one condition: a heard layer, two triggers, no trigger at all.
  const Case cases[] = {
      {"riding trigger, chunk-layer solid", "Bot", true, 2, "Voxel", false, 0, false},
      {"riding trigger, floor-layer solid", "Npc", true, 1, "Floor", false, 0, false},
      {"static trigger, body on an unheard layer", "House", true, 0, "Floor", false, 2, false},
      {"riding trigger, solid on a heard layer", "Bot", true, 2, "Default", false, 0, true},
      {"two triggers on unheard layers", "Voxel", true, 1, "Floor", true, 2, true},
      {"a solid body and a chunk-layer solid", "Bot", false, 2, "Voxel", false, 0, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    journal.clear();
    GameObject* a = Box("a", {x, 0, 0}, {1, 1, 1}, c.aLayer, c.aTrigger);
    if (c.aBody > 0) Body(a, false, c.aBody == 1);
    a->AddComponent<ContactJournal>(&journal);
    GameObject* b = Box("b", {x + 0.5f, 0, 0}, {1, 1, 1}, c.bLayer, c.bTrigger);
    if (c.bBody > 0) Body(b, false, c.bBody == 1);
    // Both sides write to the journal here, so an empty one shows that neither the trigger nor the
    // solid was told.
    b->AddComponent<ContactJournal>(&journal);
    Step();
    EXPECT_EQ(!journal.empty(), c.touches) << c.what;
    x += 20;
  }
}

// Hearing a layer again, or no longer, re-filters the running world like a change of the layer matrix.
TEST_F(PhysicsFixture, ChangingTheUnheardLayersWhileOverlappingStartsOrEndsTheContact) {
  Box("floor", {0, 0, 0}, {4, 1, 4}, "Floor");
  GameObject* sphere = Box("trigger", {0, 0.5f, 0}, {1, 1, 1}, "Player", true);
  // The body is needed for the pair to count at all; a static trigger and a static solid raise
  // nothing whatever their layers.
  Body(sphere, false, true);
  sphere->AddComponent<ContactJournal>(&journal);
  Step();
  ASSERT_TRUE(journal.empty());
  // An empty mask leaves no layer unheard, so the floor, which the trigger already overlaps by 0.5
  // m, is now reported.
  Physics::SetLayersUnheardByTriggers(0);
  Step();
  EXPECT_EQ(journal, (Strings{"trigger+floor"}));
  journal.clear();
  Physics::SetLayersUnheardByTriggers(LayerMask::GetMask({"Floor"}));
  Step();
  EXPECT_EQ(journal, (Strings{"trigger-floor"}));
}

}  // namespace
}  // namespace PhysicsTest
