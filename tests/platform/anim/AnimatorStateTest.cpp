/*
 * Checks how an Animator behaves as the engine steps: state progress and transitions, marks sent
 * as events, and root motion. Each test sets parameters, states or weights first, then calls Step,
 * which is where time advances and events and movement arise. Expected values follow from frames
 * of 1/60 s and from the lengths, marks and speeds set in the fixture's controller.
 */
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/platform/anim/AnimFixture.h"

using namespace Platform;
using namespace AnimTest;

namespace {

class AnimatorStateTest : public AnimFixture {
 protected:
  Animator* MakeCharacter(const std::string& name = "model") {
    GameObject* go = GameObject::Create(name);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(Character());
    return animator;
  }
};

TEST_F(AnimatorStateTest, PlayedStatesRunOnGameTimeAndANonLoopingOneMovesOnToItsNextState) {
  Animator* animator = MakeCharacter();
  animator->SetLayerWeight(1, 1.0f);
  animator->SetFloat("AttackSpeed", 2.0f);
  animator->Play("Attack", 1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Attack"));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);
  // 15 frames are 0.25 s, doubled by AttackSpeed to 0.5 s of a 1 s state. The next 15 bring it to
  // its end, where Empty takes over.
  Step(15);  // 0.25 s at double speed
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-3f);
  Step(15);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Empty");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Grounded") << "the body layer is untouched";
  animator->Play("KnockbackFall", -1, 0.5f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "KnockbackFall") << "layer -1: the layer that has it";
  Time::SetTimeScale(0.0f);
  Step(120);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f) << "stopped with game time";
  Time::SetTimeScale(1.0f);
  // The state is 2 s long and starts half way, so 1 s would finish it. Running 2 s shows that the
  // time stops at exactly 1 and does not wrap.
  Step(120);
  const AnimatorStateInfo held = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(held.name, "KnockbackFall") << "no next state: the last frame holds";
  EXPECT_EQ(held.normalizedTime, 1.0f);
  EXPECT_FALSE(held.loop);
  EXPECT_EQ(held.length, 2.0f);
}

TEST_F(AnimatorStateTest, FootstepMarksReachTheReceiversOnTheObjectOncePerPass) {
  struct Case {
    int frames;
    float dt;
    size_t expected;
  };
  // Marks at 0.25 and 0.75 of a 1 s loop; a long frame raises each mark once.
  const Case cases[] = {{15, 1 / 60.0f, 1}, {60, 1 / 60.0f, 2}, {120, 1 / 60.0f, 4}, {1, 3.0f, 2}};
  for (const Case& c : cases) {
    // A new engine for each row keeps the animators and probes of earlier rows out of the count.
    SetUp();
    Animator* animator = MakeCharacter();
    auto* probe = animator->gameObject()->AddComponent<EventProbe>();
    Step(c.frames, c.dt);
    EXPECT_EQ(probe->received.size(), c.expected) << c.frames << " frames of " << c.dt;
    for (const auto& e : probe->received) EXPECT_EQ(e, "FootStepEvent");
    TearDown();
  }
}

TEST_F(AnimatorStateTest, EventsWithoutAReceiverAreReportedOnceAndZeroWeightLayersRaiseNone) {
  auto controller = Character();
  controller->AddState(1, AnimatorController::State("Wave").Mark("WaveEvent", 0.5f));
  auto* lonely = GameObject::Create("lonely")->AddComponent<Animator>();
  lonely->SetController(controller);
  auto* quiet = GameObject::Create("quiet")->AddComponent<Animator>();
  quiet->SetController(controller);
  auto* probe = quiet->gameObject()->AddComponent<EventProbe>();
  // Played for 3 s the state passes its mark three times, but at weight 0 none of these is raised.
  // In the same time the object without a receiver passes six footstep marks and logs a single
  // warning.
  quiet->Play("Wave", 1);  // layer 1 starts at weight 0
  Step(180);
  EXPECT_EQ(WarningsContaining("'FootStepEvent' has no receiver"), 1);
  EXPECT_EQ(std::count(probe->received.begin(), probe->received.end(), "WaveEvent"), 0);
  quiet->SetLayerWeight(1, 0.5f);
  // One whole loop passes the mark once, wherever in the loop the state stands when the weight
  // goes up.
  Step(60);
  EXPECT_EQ(std::count(probe->received.begin(), probe->received.end(), "WaveEvent"), 1);
}

TEST_F(AnimatorStateTest, RootMotionMovesAlongTheFacingByTheParameterAndOnlyWhileRunning) {
  Animator* animator = MakeCharacter();
  animator->transform()->SetEulerAngles({0, 90, 0});  // facing +x
  int moved = 0;
  animator->animatorMoved().Add([&] { ++moved; });
  animator->SetFloat("Forward", 0.5f);
  Step();
  // 3 units per second times Forward 0.5 over one frame gives 0.025.
  EXPECT_NEAR(animator->deltaPosition().x, 3.0f * 0.5f / 60.0f, 1e-5f);
  EXPECT_NEAR(animator->deltaPosition().z, 0.0f, 1e-5f);
  EXPECT_EQ(moved, 1);
  Time::SetTimeScale(0.0f);
  Step();
  EXPECT_EQ(animator->deltaPosition(), Vector3::zero());
  Time::SetTimeScale(1.0f);
  animator->Play("KnockbackFall", 0);
  Step();
  EXPECT_EQ(animator->deltaPosition(), Vector3::zero()) << "a state without root motion";
  animator->Play("Grounded", 0);
  animator->SetEnabled(false);
  Step();
  EXPECT_EQ(animator->deltaPosition(), Vector3::zero());
  // The event comes on each step the animator is enabled, even with no movement: once while
  // running, once with time stopped and once in KnockbackFall.
  EXPECT_EQ(moved, 3) << "no step while disabled";
}

TEST_F(AnimatorStateTest, AReceiverMayDestroyTheAnimatorOrSwapItsController) {
  class Wrecker : public Component, public IAnimationEventReceiver {
   public:
    void OnAnimationEvent(const std::string&) override {
      // This runs inside Step, while the animator is still raising its marks, so the animator must
      // cope with losing its controller and its object before the call returns.
      GetComponent<Animator>()->SetController(nullptr);
      Object::Destroy(gameObject());
    }
  };
  Animator* animator = MakeCharacter();
  animator->gameObject()->AddComponent<Wrecker>();
  // The first mark comes at frame 15, which leaves more frames to run after the object is
  // destroyed.
  Step(30);
  EXPECT_EQ(engine->objectCount(), 0u);
}

}  // namespace
