/*
 * Gives animation tests a fresh engine, a log listener and a sample controller to drive. A test
 * creates objects in the engine, moves time on with Step, then reads the animator's state, the
 * events received or the warnings collected. SetUp can run again inside a test with no TearDown
 * before it, so it first undoes what the last run left.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace AnimTest {

// One engine per case at 60 frames per second, with the warnings of the case collected.
class AnimFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.reset();  // table cases start afresh
    engine = std::make_unique<Platform::Engine>();
    warnings.clear();
    // Without this a second SetUp in one test would leave two handlers, and one warning would be
    // counted twice.
    Platform::Log::messageReceived().Remove(token);
    token = Platform::Log::messageReceived().Add(
        [this](const std::string& text, const std::string&, Platform::LogType type) {
          if (type == Platform::LogType::Warning) warnings.push_back(text);
        });
  }
  void TearDown() override {
    // The handler holds this fixture's address, so it must be off the log before the fixture goes
    // away.
    Platform::Log::messageReceived().Remove(token);
    engine.reset();
  }
  void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine->Step(dt, frames); }
  int WarningsContaining(const std::string& part) const {
    int n = 0;
    for (const auto& w : warnings) n += w.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  // The character contract in small: body locomotion with footsteps and root motion, an attack on the upper body.
  static std::shared_ptr<Platform::AnimatorController> Character() {
    using State = Platform::AnimatorController::State;
    // A new controller per call lets a test add states to its own. A layer starts in the first
    // state added to it, and tests use the layer indices 0 and 1 directly, so the order here
    // matters.
    auto c = std::make_shared<Platform::AnimatorController>("Character");
    c->AddFloat("Forward");
    c->AddFloat("AttackSpeed", 1.0f);
    c->AddBool("Attacking");
    c->AddInt("Combo");
    const int body = c->AddLayer("Base Layer");
    c->AddState(
        body, State("Grounded").RootMotion(3.0f, "Forward").Mark("FootStepEvent", 0.25f).Mark("FootStepEvent", 0.75f));
    c->AddState(body, State("KnockbackFall").Length(2.0f).PlayOnce());
    const int upper = c->AddLayer("UpperBody", 0.0f);
    c->AddState(upper, State("Empty"));
    // At AttackSpeed 2 the 1 s attack ends after 0.5 s and the layer goes back to Empty.
    c->AddState(upper, State("Attack").PlayOnce("Empty").SpeedFrom("AttackSpeed"));
    return c;
  }

  std::unique_ptr<Platform::Engine> engine;
  std::vector<std::string> warnings;
  Platform::EventToken token = 0;
};

// Notes every animation event it receives.
class EventProbe : public Platform::Component, public Platform::IAnimationEventReceiver {
 public:
  void OnAnimationEvent(const std::string& name) override { received.push_back(name); }
  std::vector<std::string> received;
};

}  // namespace AnimTest
