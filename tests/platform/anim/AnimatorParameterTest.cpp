/*
 * Checks how an Animator stores parameters: damped floats, defaults and kinds, and what happens to
 * names its controller does not declare. The engine is never stepped here, since the setters act
 * at once and a damped SetFloat takes its time step as an argument. The cases with a controller
 * use the one from the fixture, and the last one shows that an Animator without a controller
 * accepts what it is told.
 */
#include <cmath>

#include "tests/platform/anim/AnimFixture.h"

using namespace Platform;
using namespace AnimTest;

namespace {

class AnimatorParameterTest : public AnimFixture {};

TEST_F(AnimatorParameterTest, ADampedFloatRisesSmoothlyToItsTargetWithoutOvershoot) {
  auto* animator = GameObject::Create("model")->AddComponent<Animator>();
  animator->SetController(Character());
  const float dt = 1.0f / 60.0f;
  float previous = 0.0f;
  for (int frame = 1; frame <= 60; ++frame) {
    // The damped value moves only by these calls, so one call stands for one frame; 60 of them
    // cover 1 s, ten damp times.
    animator->SetFloat("Forward", 1.0f, 0.1f, dt);
    const float v = animator->GetFloat("Forward");
    EXPECT_GE(v, previous) << "frame " << frame;
    // Close to the target a step can be too small to change a float, so a strict rise is asked
    // only of the early frames.
    if (frame < 20) {
      EXPECT_GT(v, previous) << "frame " << frame;
    }
    EXPECT_LE(v, 1.0f) << "frame " << frame;
    if (frame == 1) {
      EXPECT_LT(v, 0.2f) << "one step of a 0.1 s damp moves only part of the way";
    }
    // Six frames of 1/60 s make 0.1 s, one damp time. A critically damped spring of rate 2 / 0.1
    // stands at 1 - 3e^-2 then, about 0.594.
    if (frame == 6) {
      EXPECT_NEAR(v, 0.6f, 0.05f) << "about 0.6 after one damp time";
    }
    previous = v;
  }
  EXPECT_NEAR(previous, 1.0f, 1e-3f);
}

TEST_F(AnimatorParameterTest, ADampedFloatCoversTheSameGroundAtAnyFrameRate) {
  // A negative value means not set yet. The 30 fps run fills it, and the other rates are compared
  // with that run.
  float reference = -1.0f;
  for (int fps : {30, 60, 144}) {
    auto* animator = GameObject::Create("model")->AddComponent<Animator>();
    animator->SetController(Character());
    const float dt = 1.0f / fps;
    // The integer division comes first: 30 gives 6 calls, 60 gives 12 and 144 gives 14 * 2 = 28.
    // The last covers about 0.194 s, a difference the tolerance of 0.02 has to take in.
    for (int i = 0; i < fps / 10 * 2; ++i) animator->SetFloat("Forward", 1.0f, 0.1f, dt);  // 0.2 s
    const float v = animator->GetFloat("Forward");
    if (reference < 0.0f) reference = v;
    EXPECT_NEAR(v, reference, 0.02f) << fps << " fps";
  }
}

TEST_F(AnimatorParameterTest, APlainSetStopsTheSpringAndAZeroStepChangesNothing) {
  auto* animator = GameObject::Create("model")->AddComponent<Animator>();
  animator->SetController(Character());
  // These calls build up speed towards 1. If the plain set below kept that speed, the damped call
  // after it would push the value off 0 although it is already at its target.
  for (int i = 0; i < 5; ++i) animator->SetFloat("Forward", 1.0f, 0.1f, 1.0f / 60.0f);
  animator->SetFloat("Forward", 0.0f);
  animator->SetFloat("Forward", 0.0f, 0.1f, 1.0f / 60.0f);
  EXPECT_EQ(animator->GetFloat("Forward"), 0.0f) << "no speed is left over from the spring";
  animator->SetFloat("Forward", 0.4f);
  // With a step of 0 the value must stay exactly the same; a NaN from dividing by the step would
  // fail the comparison too.
  animator->SetFloat("Forward", 1.0f, 0.1f, 0.0f);
  EXPECT_EQ(animator->GetFloat("Forward"), 0.4f);
}

TEST_F(AnimatorParameterTest, DeclaredParametersStartFromTheirDefaultsAndKeepTheirKinds) {
  auto* animator = GameObject::Create("model")->AddComponent<Animator>();
  animator->SetController(Character());
  EXPECT_EQ(animator->GetFloat("AttackSpeed"), 1.0f);
  animator->SetBool("Attacking", true);
  animator->SetInteger("Combo", 3);
  EXPECT_TRUE(animator->GetBool("Attacking"));
  EXPECT_EQ(animator->GetInteger("Combo"), 3);
  animator->SetController(Character());
  EXPECT_FALSE(animator->GetBool("Attacking")) << "a new controller starts afresh";
  // Only Forward and AttackSpeed are floats; the bool and the int set above must not show up among
  // them.
  EXPECT_EQ(animator->floats().size(), 2u);
}

TEST_F(AnimatorParameterTest, NamesTheControllerDoesNotDeclareAreIgnoredAndReportedOncePerController) {
  auto shared = Character();
  auto* a = GameObject::Create("bot a")->AddComponent<Animator>();
  auto* b = GameObject::Create("bot b")->AddComponent<Animator>();
  a->SetController(shared);
  b->SetController(shared);
  struct Case {
    std::function<void(Animator*)> misuse;
    const char* reported;
  };
  const Case cases[] = {
      {[](Animator* x) { x->SetBool("moving", true); }, "no parameter 'moving'"},
      {[](Animator* x) { x->SetFloat("Forwrd", 1.0f, 0.1f, 0.02f); }, "no parameter 'Forwrd'"},
      {[](Animator* x) { x->SetBool("Forward", true); }, "'Forward' is not a bool"},
      {[](Animator* x) { x->SetFloat("Attacking", 1.0f); }, "'Attacking' is not a float"},
      {[](Animator* x) { x->Play("Atack", 1); }, "no state 'Atack' on layer 1"},
      {[](Animator* x) { x->Play("Attack", 0); }, "no state 'Attack' on layer 0"},
      {[](Animator* x) { x->SetLayerWeight(2, 1.0f); }, "no layer 2"},
  };
  // Each misuse runs six times, three on each animator, yet one warning is expected: what has been
  // reported is remembered for the shared controller, not for each animator.
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) {
      c.misuse(a);
      c.misuse(b);
    }
    EXPECT_EQ(WarningsContaining(c.reported), 1) << c.reported;
  }
  // The misuses must leave no trace: no new parameter, no value of the wrong kind, no changed
  // state and no added layer.
  EXPECT_FALSE(a->GetBool("moving"));
  EXPECT_EQ(a->GetFloat("Forward"), 0.0f);
  EXPECT_EQ(a->GetFloat("Attacking"), 0.0f);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Grounded");
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(1).name, "Empty");
  EXPECT_EQ(a->layerCount(), 2);
}

TEST_F(AnimatorParameterTest, WithoutAControllerEverythingIsRecordedAsTold) {
  auto* animator = GameObject::Create("bot")->AddComponent<Animator>();
  animator->SetBool("moving", true);
  animator->SetFloat("Forward", 0.5f);
  // Playing on layer 2 makes the layers below it as well, hence the count of 3.
  animator->Play("Walk", 2);
  EXPECT_TRUE(animator->GetBool("moving"));
  EXPECT_EQ(animator->GetFloat("Forward"), 0.5f);
  EXPECT_EQ(animator->layerCount(), 3);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(2).name, "Walk");
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
