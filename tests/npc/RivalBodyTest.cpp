#include <algorithm>

#include "npc/NpcAnimation.h"
#include "npc/NpcConstants.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "state/TagName.h"
#include "tests/npc/RivalFixture.h"

namespace RivalsTest {
namespace {

using RivalBodyTest = RivalFixture;

TEST_F(RivalBodyTest, TheTreeStartsOneSecondAfterSpawnAndTheMoneyWithIt) {
  EXPECT_FALSE(Tree().initialized);
  Run(0.9f);
  EXPECT_FALSE(Tree().initialized);
  Run(0.2f);
  EXPECT_TRUE(Tree().initialized);
  EXPECT_EQ(Board().currentMoney, 10'000);
  EXPECT_EQ(rival->npcBlackboard.get(), home->blackboard.get()) << "one blackboard for tree, body and house";
  EXPECT_EQ(home->ownerNPC.get(), rival);
}

// Income comes once per second of game time; one long frame collects once and drops the rest.
TEST_F(RivalBodyTest, IncomeIsCollectedOncePerSecondWhateverTheFrameLength) {
  struct Case {
    float frame;
    int frames;
    int collections;
  };
  Settle();
  for (const Case& c : {Case{0.03125f, 96, 3}, Case{1.5f, 1, 1}}) {
    SCOPED_TRACE(c.frame);
    Board().currentMoney = 0;
    rival->timeRefesh = 0.0f;
    int collections = 0;
    for (int i = 0; i < c.frames; ++i) {
      home->slots[0]->totalIncome = 7;
      engine->Step(c.frame);
      if (home->slots[0]->totalIncome == 0) ++collections;
    }
    EXPECT_EQ(collections, c.collections);
    EXPECT_EQ(Board().currentMoney, 7 * c.collections);
  }
}

// A house throws harder and leaves no one to counter-attack; a trap's owner within 5 m of the source is run at
// once the rival is up again (2 s down, 1 s more).
TEST_F(RivalBodyTest, AKnockDownThrowsByItsSourceAndCounterAttacksAnyAttacker) {
  NPCController* attacker = Spawn(MakeHouse(false, 1, 0, {-20.0f, 0.0f, 0.0f}));
  Settle();
  attacker->npcBehavior->initialized = false;
  struct Case {
    bool isHouse;
    float force;
    bool counterAttack;
  };
  for (const Case& c : {Case{true, 45.0f, false}, Case{false, 25.0f, true}}) {
    SCOPED_TRACE(c.isHouse);
    Place({0.0f, 0.0f, 0.0f});
    attacker->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
    Board().currentState = State::ReturningHome;
    Platform::Rigidbody* body = rival->movement->GetRig();
    body->SetVelocity(Vector3::zero());
    rival->OnGetKnockbackOrPush({-2.0f, 0.0f, 0.0f}, c.isHouse ? false : true, !c.isHouse, c.isHouse);
    const float speed = c.force / Ombrel::NPC::Tuning::kBodyMass;
    EXPECT_NEAR(Vector3(body->velocity().x, 0.0f, body->velocity().z).magnitude(), speed, 0.05f);
    EXPECT_EQ(Board().currentState, State::Falling);
    rival->OnGetKnockbackOrPush({-2.0f, 0.0f, 0.0f}, true, true, false);  // ignored while down
    EXPECT_NEAR(Vector3(body->velocity().x, 0.0f, body->velocity().z).magnitude(), speed, 0.05f);
    Run(2.1f);
    EXPECT_FALSE(rival->isKnockback);
    EXPECT_EQ(Board().currentState, c.counterAttack ? State::Falling : State::ReturningHome);
    Run(1.0f);
    EXPECT_EQ(Board().currentIntruder.get() == attacker->transform(), c.counterAttack);
    EXPECT_EQ(Board().currentState, c.counterAttack ? State::ChasingIntruder : State::ReturningHome);
    Board().ResetChasing();
    Run(1.0f);
  }
}

// A knock-down is a push, not a throw: a weapon's slides the rival about half a metre, a house's about two, and both
// leave it standing on the ground.
TEST_F(RivalBodyTest, AKnockDownSlidesTheRivalAMetreOrTwo) {
  Settle();
  struct Case {
    bool isHouse;
    float least;
    float most;
  };
  for (const Case& c : {Case{false, 0.4f, 1.0f}, Case{true, 1.5f, 2.5f}}) {
    SCOPED_TRACE(c.isHouse);
    const Vector3 start{0.0f, 0.0f, -30.0f};
    Place(start);
    Run(0.5f);
    rival->OnGetKnockbackOrPush(start + Vector3{-2.0f, 0.0f, 0.0f}, !c.isHouse, !c.isHouse, c.isHouse);
    Run(2.5f);
    const Vector3 end = rival->transform()->position();
    EXPECT_NEAR(end.y, 0.0f, 0.1f);
    const float moved = Vector3::Distance({end.x, 0.0f, end.z}, start);
    EXPECT_GE(moved, c.least);
    EXPECT_LE(moved, c.most);
  }
}

// Knocked into a locked gate, the rival bounces back off it and stops on the street in front of it.
TEST_F(RivalBodyTest, ALockedGateBouncesTheRivalOntoTheStreetInFrontOfIt) {
  Settle();
  const Vector3 gateAt{0.0f, 1.1f, -30.0f};
  GameObject* gate = GameObject::Create("GateLock");
  gate->SetTag(Ombrel::Utils::TagName::Tag_Gate_House);
  gate->transform()->SetPosition(gateAt);
  gate->AddComponent<Platform::BoxCollider>()->SetSize({2.0f, 2.2f, 0.4f});
  Place({0.0f, 0.0f, -31.2f});
  Run(0.5f);
  rival->OnGetKnockbackOrPush({0.0f, 0.0f, -34.0f}, true, true, false);
  float nearest = 100.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Run(kFrame);
    nearest = std::min(nearest, gateAt.z - rival->transform()->position().z);
  }
  EXPECT_LT(nearest, Hoardmania::Scenes::NpcTemplate::kRadius + 0.3f) << "it reached the gate";
  const Vector3 end = rival->transform()->position();
  EXPECT_NEAR(end.y, 0.0f, 0.1f);
  EXPECT_LT(end.z, gateAt.z - 1.0f) << "back on the street side";
  EXPECT_LT(Vector3::Distance({end.x, gateAt.y, end.z}, gateAt), 6.0f);
  EXPECT_LT(rival->movement->GetRig()->velocity().magnitude(), 0.05f);
  EXPECT_FLOAT_EQ(rival->movement->GetRig()->drag(), 0.0f) << "the brake is lifted";
}

// Hit again at 2.5 s, inside the wait before the counter-attack: the old counter-attack never comes.
TEST_F(RivalBodyTest, ASecondKnockDownCancelsThePendingCounterAttack) {
  NPCController* attacker = Spawn(MakeHouse(false, 1, 0, {-20.0f, 0.0f, 0.0f}));
  Settle();
  attacker->npcBehavior->initialized = false;
  attacker->transform()->SetPosition({-3.0f, 0.0f, 0.0f});
  rival->OnGetKnockbackOrPush({-2.0f, 0.0f, 0.0f}, true, true, false);
  Run(2.5f);
  attacker->transform()->SetPosition({-50.0f, 0.0f, 0.0f});
  rival->OnGetKnockbackOrPush(home->transform()->position(), false, false, true);
  EXPECT_TRUE(rival->isKnockback);
  Run(0.8f);
  EXPECT_EQ(Board().currentState, State::Falling) << "still down from the second hit";
  EXPECT_FALSE(Board().currentIntruder);
  Run(1.5f);
  EXPECT_NE(Board().currentState, State::ChasingIntruder);
  EXPECT_GE(rival->transform()->position().y, -0.2f) << "a house push-out leaves the rival on the ground";
}

// Normal, then no attacks on the player, then every rival charges the player once and the mode is Normal again.
TEST_F(RivalBodyTest, TheAttackModeButtonCyclesOneZeroOne) {
  Ombrel::IRivalTools& tools = Ombrel::IRivalTools::Current();  // what the HUD's button calls
  EXPECT_EQ(tools.OnChangeModeRuntime(), 1);
  EXPECT_EQ(manager->modeRuntime, Ombrel::NPC::ModeRuntime::None_Atk_Player);
  EXPECT_EQ(tools.OnChangeModeRuntime(), 0);
  EXPECT_EQ(manager->modeRuntime, Ombrel::NPC::ModeRuntime::Normal);
  EXPECT_EQ(tools.OnChangeModeRuntime(), 1);
}

// The swing runs on real time: at half game speed it still ends 1.2 s after it began, and a swing asked for meanwhile
// is ignored.
TEST_F(RivalBodyTest, AnAttackAskedForDuringASwingIsIgnoredUntilItEnds) {
  Ombrel::NPC::NpcAnimation* animation = rival->npcAnimation.get();
  Run(0.1f);
  Platform::Animator* animator = animation->GetAnimator();
  ASSERT_NE(animator, nullptr);
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    Platform::Time::SetTimeScale(scale);
    animation->SetAnimationAttack();
    ASSERT_TRUE(animation->isAttacking);
    EXPECT_TRUE(animator->GetBool("Attacking"));
    Run(1.1f);
    animation->SetAnimationAttack();
    EXPECT_TRUE(animation->isAttacking);
    Run(0.15f);
    EXPECT_FALSE(animation->isAttacking) << "1.2 s of real time after the first";
    EXPECT_FALSE(animator->GetBool("Attacking"));
  }
  Platform::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace RivalsTest
