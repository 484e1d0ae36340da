/*
 * Plays short hand-made clips through an AudioMixer and checks the interleaved stereo frames it
 * writes. The rates are tiny, 4 or 8 samples a second, so the expected values can be worked out by
 * hand. A Mix call moves the playing voices on, so later expectations in a test depend on the
 * frames already taken.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/AudioMixer.h"

namespace Platform::Sdl {
namespace {

SharedPcmClip Clip(std::vector<float> samples, int rate) {
  auto c = std::make_shared<PcmClip>();
  c->samples = std::move(samples);
  c->sampleRate = rate;
  return c;
}

std::vector<float> Mix(AudioMixer& m, int frames) {
  // Filled with 9 so that a frame the mixer leaves unwritten shows up as 9 instead of passing for
  // silence.
  std::vector<float> out(static_cast<size_t>(frames) * 2, 9.0f);
  m.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, OneShotPlaysOnceAtItsVolumeThenStops) {
  AudioMixer m(8);
  auto id = m.Play(Clip({0.5f, 0.5f, 0.5f}, 8), 0.5f, false);
  ASSERT_NE(id, 0u);
  auto out = Mix(m, 5);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], 0.25f);  // both channels
  EXPECT_FLOAT_EQ(out[4], 0.25f);
  EXPECT_FLOAT_EQ(out[6], 0.0f);  // past the end: silence, not old buffer contents
  EXPECT_FALSE(m.IsPlaying(id));
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, LoopWrapsAndVoicesAddUpClamped) {
  AudioMixer m(4);
  auto loop = m.Play(Clip({0.1f, 0.2f}, 4), 1.0f, true);
  auto out = Mix(m, 5);
  EXPECT_FLOAT_EQ(out[0], 0.1f);
  EXPECT_FLOAT_EQ(out[2], 0.2f);
  EXPECT_FLOAT_EQ(out[4], 0.1f);
  EXPECT_FLOAT_EQ(out[8], 0.1f);
  EXPECT_TRUE(m.IsPlaying(loop));
  m.Play(Clip({1.0f, 1.0f, 1.0f, 1.0f}, 4), 1.0f, false);
  out = Mix(m, 2);
  EXPECT_FLOAT_EQ(out[0], 1.0f);  // 1.2 clamped
}

TEST(AudioMixer, ResamplesPausesAndStops) {
  AudioMixer m(8);
  auto id = m.Play(Clip({0.0f, 1.0f, 0.0f, 1.0f}, 4), 1.0f, false);  // half the output rate
  // Each output frame advances 4 / 8 = 0.5 clip samples, so the three frames read positions 0, 0.5
  // and 1.
  auto out = Mix(m, 3);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[2], 0.5f);  // halfway between two samples
  EXPECT_FLOAT_EQ(out[4], 1.0f);
  m.SetPaused(id, true);
  out = Mix(m, 4);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_TRUE(m.IsPlaying(id));
  // Three frames moved the voice 1.5 clip samples, and 1.5 / 4 = 0.375 s; the four paused frames
  // added nothing.
  EXPECT_NEAR(m.PositionSeconds(id), 0.375, 1e-9);
  m.Stop(id);
  EXPECT_FALSE(m.IsPlaying(id));
  EXPECT_EQ(m.Play(Clip({}, 4), 1.0f, false), 0u);
  EXPECT_EQ(m.Play(nullptr, 1.0f, false), 0u);
}

}  // namespace
}  // namespace Platform::Sdl
