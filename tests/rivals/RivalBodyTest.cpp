#include "npc/NpcAnimation.h"
#include "platform/engine/Time.h"
#include "tests/rivals/RivalFixture.h"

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
    EXPECT_NEAR(Vector3(body->velocity().x, 0.0f, body->velocity().z).magnitude(), c.force, 0.5f);
    EXPECT_EQ(Board().currentState, State::Falling);
    rival->OnGetKnockbackOrPush({-2.0f, 0.0f, 0.0f}, true, true, false);  // ignored while down
    EXPECT_NEAR(Vector3(body->velocity().x, 0.0f, body->velocity().z).magnitude(), c.force, 0.5f);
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
