/*
 * Checks the coin animation: icons taken from a pool fly from a start point to the money box, with
 * a sound and a pulse of the box. Each test starts flights with Play(), moves time on in 60 Hz
 * frames, and counts active icons in the shared container to see how many are still in the air.
 * Landed icons go back to the pool, so its size and contents show whether any were lost or
 * returned twice.
 */
#include <set>

#include "platform/audio/ToneGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/StateFixture.h"
#include "ui/FlyAnim.h"
#include "ui/GameAudio.h"

namespace {

using Ombrel::UI::Other::FlyAnim;
using Platform::RectTransform;

class FlyAnimTest : public StateTest::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Ombrel::PlayerData::NewGame("fly");
    audio = Platform::GameObject::Create("GameAudio")->AddComponent<Ombrel::GameAudio>();
    canvas = RectTransform::Ensure(Platform::GameObject::Create("HUD"));
    canvas->gameObject()->AddComponent<Platform::Canvas>();
    fly = Platform::GameObject::Create("FlyAnim", canvas->transform())->AddComponent<FlyAnim>();
    fly->canvasRect = canvas;
    fly->claimCoinSound = Platform::ToneGenerator::Make("coin", {.seconds = 0.1f, .sampleRate = 1000});
    start = RectTransform::Create("Start", canvas);
    start->SetAnchoredPosition({-300.0f, -200.0f});
    box = RectTransform::Create("BoxMoney", canvas);
    box->SetAnchoredPosition({400.0f, 250.0f});
    Step();
  }
  void TearDown() override {
    // The time scale is global and one test sets it to zero, so it is put back here even if that
    // test fails.
    Platform::Time::SetTimeScale(1.0f);
    StateFixture::TearDown();
  }
  int Flying() const {
    int n = 0;
    // Icons stay in the container after landing and are only deactivated, so the active ones are
    // those in flight.
    for (Platform::Transform* icon : fly->coinContainer->transform()->children())
      n += icon->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  void Play(int amount) { fly->PlayAnimation(start->transform(), box->transform(), true, amount); }

  Ombrel::GameAudio* audio = nullptr;
  RectTransform* canvas = nullptr;
  RectTransform* start = nullptr;
  RectTransform* box = nullptr;
  FlyAnim* fly = nullptr;
};

TEST_F(FlyAnimTest, UpToThreeIconsFlyAndOnlyAPositiveAmountPlaysSoundAndPulse) {
  const struct {
    int amount;
    int icons;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // Silences the tone from the previous row, which could otherwise be taken for a sound of this
    // one.
    audio->StopAllSound();
    Play(c.amount);
    EXPECT_EQ(Flying(), c.icons);
    Platform::AudioSource* sound = audio->GetChannel("claimCoin");
    EXPECT_EQ(sound != nullptr && sound->isPlaying(), c.icons > 0);
    Step(3);
    EXPECT_EQ(box->transform()->localScale().x > 1.01f, c.icons > 0) << "the box pulses at the start";
    // The third icon leaves at 0.1 s and lands at 0.6 s, so 63 frames, or 1.05 s, are enough for
    // each row.
    Step(60);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
    EXPECT_EQ(fly->coinPool.size(), 10u);
  }
}

// 0.05 s apart, 0.5 s each, on real time even with the game stopped.
TEST_F(FlyAnimTest, IconsLeaveApartAndLandHalfASecondLaterWhateverTheTimeScale) {
  Platform::Time::SetTimeScale(0.0f);
  Play(3);
  Step(31);  // 0.517 s
  EXPECT_EQ(Flying(), 2);
  Step(3);  // 0.567 s
  EXPECT_EQ(Flying(), 1);
  Step(3);  // 0.617 s
  EXPECT_EQ(Flying(), 0);
  // Icons rejoin the pool at its back, so the last one to land is found there.
  const Platform::Vector3 landed = fly->coinPool.back()->transform()->position();
  EXPECT_NEAR(landed.x, box->transform()->position().x, 0.5f);
  EXPECT_NEAR(landed.y, box->transform()->position().y, 0.5f);
  EXPECT_NEAR(fly->coinPool.back()->transform()->localScale().x, 0.7f, 1e-3f);
}

TEST_F(FlyAnimTest, ADryPoolLendsNewIconsThatJoinItOnLanding) {
  // Four flights of three need 12 icons and the pool holds 10, so two extra ones must be made.
  for (int i = 0; i < 4; ++i) Play(3);
  EXPECT_EQ(Flying(), 12);
  EXPECT_TRUE(fly->coinPool.empty());
  Step(60);
  EXPECT_EQ(fly->coinPool.size(), 12u);
  // A size of 12 could also hide one icon added twice and another lost; the set rules that out.
  std::set<RectTransform*> distinct;
  for (const auto& icon : fly->coinPool) distinct.insert(icon.get());
  EXPECT_EQ(distinct.size(), 12u) << "each icon is in the pool once";
  EXPECT_EQ(fly->coinContainer->transform()->childCount(), 12);
}

// A pulse started mid-way through another must still leave the box at its rest scale.
TEST_F(FlyAnimTest, OverlappingPulsesLeaveTheBoxAtRest) {
  // The gaps restart the pulse at different points of its swing. A pulse that took the box's
  // current scale as its rest scale would leave the box enlarged.
  for (int gap : {1, 3, 5, 8}) {
    SCOPED_TRACE(gap);
    Play(1);
    Step(gap);
    Play(1);
    Step(gap);
    Play(1);
    Step(40);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
  }
}

TEST_F(FlyAnimTest, WithoutStartOrTargetNothingFlies) {
  fly->PlayAnimation(nullptr, box->transform(), true, 3);
  fly->PlayAnimation(start->transform(), nullptr, true, 3);
  fly->PlayAnimationFromWorld({0, 0, 0}, nullptr, true, 3);
  EXPECT_EQ(Flying(), 0);
  // The channel appears with the first sound, so null shows that no sound was even requested.
  EXPECT_EQ(audio->GetChannel("claimCoin"), nullptr);
}

}  // namespace
