/*
 * Checks what a hit does to the avatar and how long its effects last: the fall with its impulse,
 * capsule and stun mark, the return of a carried bot, and the shield that makes hits void. SetUp
 * gives each test a player house, a rival house and a settled avatar; the tests then call
 * OnGetAttacked or OnSetShieldOn and step frames. Two clocks matter here: recovery follows scaled
 * game time, the shield real time, so tests that slow the game tell them apart.
 */
#include <algorithm>

#include "platform/engine/Time.h"
#include "tests/player/PlayerFixture.h"

namespace PlayerTest {
namespace {

class KnockdownTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    home = MakeHouse(true, 1, 0);
    rival = MakeHouse(false, 1, 0, {20.0f, 0.0f, 0.0f});
    avatar = SpawnAvatar();
    RunSeconds(0.5f);  // settled on the floor
  }
  // Drops the height, so gravity and floor contact do not disturb the comparison of horizontal
  // speed and direction.
  Vector3 Flat(Vector3 v) const { return {v.x, 0.0f, v.z}; }
  HouseController* home = nullptr;
  HouseController* rival = nullptr;
  CubelaneThirdPersonController* avatar = nullptr;
};

// Weapons, traps and bullets hit with the box on; a gate hits harder and takes the capsule away until recovery.
// The impulse points at the source unless it pushes.
TEST_F(KnockdownTest, TheSourceSetsTheForceTheCapsuleAndTheDirection) {
  struct Row {
    const char* what;
    bool isPush;
    bool enableBox;
    float force;
  };
  const Row rows[] = {{"trap", false, true, 25.0f}, {"house gate", false, false, 45.0f}, {"push", true, true, 25.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Taken anew in each row, because the knock before has moved the avatar.
    const Vector3 at = avatar->transform()->position();
    const Vector3 source = at + Vector3{5.0f, 0.0f, 0.0f};
    // The spy keeps counting across rows, so one more than before is expected, not a fixed number.
    const int sounds = spy.Count("attacked");
    avatar->OnGetAttacked(source, row.isPush, row.enableBox);
    EXPECT_EQ(spy.Count("attacked"), sounds + 1);
    EXPECT_EQ(avatar->characterAction, Character_Action::Falling);
    EXPECT_EQ(avatar->capsule->enabled(), row.enableBox);
    const Vector3 v = Flat(avatar->rb->velocity());
    // An impulse changes speed by force over mass, and the avatar starts at rest, so the
    // horizontal speed is that quotient.
    EXPECT_NEAR(v.magnitude(), row.force / avatar->rb->mass(), 0.05f);
    // The source lies 5 units along +x. A pull gives a positive dot product; a push gives a
    // negative one, which the factor -1 turns positive, so one check serves both.
    EXPECT_GT(Vector3::Dot(v, source - at) * (row.isPush ? -1.0f : 1.0f), 0.0f);
    EXPECT_TRUE(avatar->effectStun->gameObject()->activeSelf());
    EXPECT_TRUE(avatar->GetAnimatorModel()->GetBool("KnockbackFall"));
    float lowestUp = 1.0f;
    // 186 frames of 1/60 s are 3.1 s, just past the 3 s recovery.
    for (int frame = 0; frame < 186; ++frame) {
      Step();
      lowestUp = std::min(lowestUp, avatar->transform()->up().y);
    }
    EXPECT_GT(lowestUp, 0.999f) << "the body stays upright; only the drawn model tips";
    EXPECT_EQ(avatar->characterAction, Character_Action::Idle);
    EXPECT_TRUE(avatar->capsule->enabled());
    EXPECT_FALSE(avatar->effectStun->gameObject()->activeSelf());
    EXPECT_NEAR(avatar->transform()->position().y, at.y, 0.1f) << "stayed on the floor";
  }
}

TEST_F(KnockdownTest, AShieldCameraFaceModeOrAnEarlierKnockDownIgnoreTheHit) {
  struct Row {
    const char* what;
    void (*set)(CubelaneThirdPersonController&);
  };
  const Row rows[] = {
      {"shielded", [](CubelaneThirdPersonController& c) { c.effectShield->SetActive(true); }},
      {"camera-face mode", [](CubelaneThirdPersonController& c) { c.useThirdPartyController = true; }},
      {"already down", [](CubelaneThirdPersonController& c) { c.characterAction = Character_Action::Falling; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears the three blockers, so that each row tests its own and not one left by the row
    // before.
    avatar->effectShield->SetActive(false);
    avatar->useThirdPartyController = false;
    avatar->characterAction = Character_Action::Idle;
    row.set(*avatar);
    // Read after the row's setter: in the last row the state is already Falling and has to stay
    // so.
    const Character_Action before = avatar->characterAction;
    // With enableBox false a hit that got through would switch the capsule off, which the check
    // below would catch.
    avatar->OnGetAttacked(avatar->transform()->position() + Vector3{1.0f, 0.0f, 0.0f}, false, false);
    EXPECT_EQ(spy.Count("attacked"), 0);
    EXPECT_EQ(avatar->characterAction, before);
    EXPECT_TRUE(avatar->capsule->enabled());
  }
}

// The carried bot goes home to its slot, the carry pose ends, and the player gets up on game time: 3 s at half speed
// are 6 s of real time.
TEST_F(KnockdownTest, AKnockDownWhileCarryingReturnsTheBotAndRecoversOnGameTime) {
  SlotController* victim = rival->slots[0].get();
  Seat(victim, cat);
  Step();
  avatar->OnStealBot(victim);
  ASSERT_EQ(avatar->characterAction, Character_Action::Stealing);
  // Slowed before the hit, so the whole recovery runs at half speed: at 5.8 s of real time 2.9 s
  // of game time have passed and the player is still down, at 6.2 s it is 3.1 s and the player is
  // up.
  Platform::Time::SetTimeScale(0.5f);
  avatar->OnGetAttacked(avatar->transform()->position() + Vector3{0.0f, 0.0f, 3.0f}, false, false);
  EXPECT_EQ(victim->slotState, Slot_state::Incoming);
  EXPECT_EQ(victim->botAtSlot->transform()->parent(), victim->container.get());
  EXPECT_FALSE(avatar->slotStealing);
  EXPECT_FALSE(avatar->GetAnimatorModel()->GetBool("Stealing"));
  RunSeconds(5.8f);
  EXPECT_EQ(avatar->characterAction, Character_Action::Falling);
  // The back button must wait for the recovery; it is shown once then, not at the moment of the
  // hit.
  EXPECT_EQ(buttons.backShown, 0);
  RunSeconds(0.4f);
  EXPECT_EQ(avatar->characterAction, Character_Action::Idle);
  EXPECT_EQ(buttons.backShown, 1);
}

// The shield runs on real time: at half speed 2 s of shield are 2 s of frames, not 4.
TEST_F(KnockdownTest, TheShieldEndsAtTheLatestAutoOffAndHoldsWithoutOne) {
  Platform::Time::SetTimeScale(0.5f);
  struct Call {
    float at;  // real seconds from the start of the row
    float time;
    bool autoOff;
  };
  struct Row {
    const char* what;
    std::vector<Call> calls;
    float onUntil;  // real seconds; 0: never goes off within the row
  };
  // The off time is the latest of call time plus duration: 0.5 + 1 = 1.5 loses to 5, while 0.5 + 3
  // = 3.5 beats 1. A call without auto-off cancels the end already pending at 1 s, and a later one
  // with it lets go, at 2 + 0.5 = 2.5.
  const Row rows[] = {
      {"one call", {{0.0f, 2.0f, true}}, 2.0f},
      {"a shorter one after a longer one", {{0.0f, 5.0f, true}, {0.5f, 1.0f, true}}, 5.0f},
      {"a longer one after a shorter one", {{0.0f, 1.0f, true}, {0.5f, 3.0f, true}}, 3.5f},
      {"held by a popup", {{0.0f, 1.0f, true}, {0.5f, 1.0f, false}}, 0.0f},
      {"held, then let go", {{0.0f, 1.0f, false}, {2.0f, 0.5f, true}}, 2.5f},
  };
  // Longer than the latest expected end, 5 s, so a shield that stays on too long is still seen to
  // go off late.
  constexpr float kRow = 7.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    avatar->OnSetShieldOn(0.0f, true);  // a fresh start: the shield off, nothing held
    RunSeconds(0.1f);
    ASSERT_FALSE(avatar->IsShielded());
    float now = 0.0f;
    size_t next = 0;
    bool offAt = false;
    float off = 0.0f;
    while (now < kRow) {
      // now is a sum of float frame times and may fall just short of 0.5 or 2; the small margin
      // keeps such a call from slipping to the next frame.
      while (next < row.calls.size() && row.calls[next].at <= now + 1e-4f) {
        avatar->OnSetShieldOn(row.calls[next].time, row.calls[next].autoOff);
        ++next;
      }
      Step();
      now += 1.0f / 60.0f;
      // Keeps the first frame without a shield; later frames must not move the time.
      if (!offAt && !avatar->IsShielded()) {
        offAt = true;
        off = now;
      }
    }
    if (row.onUntil == 0.0f) {
      EXPECT_FALSE(offAt);
    } else {
      EXPECT_TRUE(offAt);
      // The margin is three frames, as the end is noticed only after a whole Step.
      EXPECT_NEAR(off, row.onUntil, 0.05f);
    }
  }
}

}  // namespace
}  // namespace PlayerTest
