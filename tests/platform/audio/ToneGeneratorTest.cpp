/*
 * Checks the samples ToneGenerator makes and the way AudioClip sizes and stores them. Pitch is
 * judged by counting sign changes, about two per cycle, so no exact waveform is fixed. The later
 * tests cover repeatable noise, bad input, and clips that make their samples at the first read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/ToneGenerator.h"

using namespace Platform;

namespace {

// Zero counts as positive, so a step from 0 to -0.1 is a change and one from 0 to 0.1 is not. With
// fewer than two samples the result is 0.
int SignChanges(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
  return n;
}

TEST(ToneGeneratorTest, TonesHaveTheirLengthPitchAndLoudnessAndFadeFromSilence) {
  struct Case {
    Waveform waveform;
    float hz;
    int minChanges;
    int maxChanges;
  };
  // 100 Hz for 0.5 s is 50 cycles, so about 100 changes, with some room for the ends. Noise whose
  // samples have independent signs would change about every second sample, near 5500 times in
  // 11025, hence its wide range.
  const Case cases[] = {
      {Waveform::Sine, 100.0f, 98, 101}, {Waveform::Square, 100.0f, 98, 101}, {Waveform::Noise, 0.0f, 2000, 8000}};
  for (const Case& c : cases) {
    Tone tone;
    tone.waveform = c.waveform;
    tone.startHz = tone.endHz = c.hz;
    tone.seconds = 0.5f;
    tone.volume = 0.6f;
    tone.sampleRate = 22050;
    AudioClipRef clip = ToneGenerator::Make("tone", tone);
    EXPECT_EQ(clip->samples(), 11025);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
    EXPECT_EQ(clip->channels(), 1);
    const auto& s = clip->data();
    // The comparison goes by size without sign, so a negative peak is found too; the outer abs
    // then drops its sign.
    const float peak =
        std::abs(*std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LE(peak, 0.6f + 1e-6f) << static_cast<int>(c.waveform);
    // The fades at both ends must leave the middle close to full volume.
    EXPECT_GT(peak, 0.5f) << static_cast<int>(c.waveform);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    const int changes = SignChanges(s);
    EXPECT_GE(changes, c.minChanges) << static_cast<int>(c.waveform);
    EXPECT_LE(changes, c.maxChanges) << static_cast<int>(c.waveform);
  }
}

TEST(ToneGeneratorTest, TheSameDescriptionGivesTheSameSamplesAndASlideRisesInPitch) {
  Tone noise;
  noise.waveform = Waveform::Noise;
  noise.seed = 7;
  EXPECT_EQ(ToneGenerator::Make("a", noise)->data(), ToneGenerator::Make("b", noise)->data());
  // The other fields stay at their defaults on both sides below, so the seed alone accounts for
  // the difference.
  noise.seed = 8;
  EXPECT_NE(ToneGenerator::Make("a", noise)->data(),
            ToneGenerator::Make("c", {.waveform = Waveform::Noise, .seed = 7})->data());

  Tone chirp;
  chirp.startHz = 200.0f;
  chirp.endHz = 800.0f;
  chirp.seconds = 1.0f;
  const AudioClipRef clip = ToneGenerator::Make("coin", chirp);
  const auto& s = clip->data();
  const size_t half = s.size() / 2;
  // The iterator pair makes a temporary vector of one half. With an even slide the halves average
  // 350 and 650 Hz, so in 0.5 s each has about 350 and 650 changes, and 650 is above 350 * 3 / 2 =
  // 525.
  const int early = SignChanges({s.begin(), s.begin() + half});
  const int late = SignChanges({s.begin() + half, s.end()});
  EXPECT_GT(late, early * 3 / 2) << "about 650 against 350 cycles";
}

TEST(ToneGeneratorTest, NonsenseInputGivesAnEmptyOrClampedClip) {
  EXPECT_EQ(ToneGenerator::Make("none", {.seconds = -1.0f})->samples(), 0);
  // NaN fails every ordered comparison, so a plain test for below zero would not catch it.
  EXPECT_EQ(ToneGenerator::Make("nan", {.seconds = NAN})->length(), 0.0f);
  // samples() counts per channel: three values on two channels make one whole frame, and the odd
  // value is left out. A rate of 0 becomes 44100.
  EXPECT_EQ(AudioClip::Create("odd", {0.1f, 0.2f, 0.3f}, 2, 0)->samples(), 1);
  EXPECT_EQ(AudioClip::Create("odd", {0.1f, 0.2f, 0.3f}, 2, 0)->frequency(), 44100);
}

// A clip knows its length before anything reads it and makes its samples once, at the first read, to that length.
TEST(ToneGeneratorTest, AClipMadeOnUseMakesItsSamplesAtTheFirstReadOnly) {
  struct Case {
    const char* what;
    int64_t frames;
    int channels;
    size_t made;  // samples the maker hands back
  };
  const Case cases[] = {{"as many as asked", 100, 1, 100}, {"too many, cut", 10, 2, 50}, {"too few, padded", 8, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    // The maker refers to locals of this loop pass, so the clip must not outlive it.
    const AudioClipRef clip = AudioClip::CreateMadeOnUse("lazy", c.frames, c.channels, 1000, [&] {
      ++calls;
      return std::vector<float>(c.made, 0.25f);
    });
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / 1000.0f);
    EXPECT_EQ(calls, 0) << "nothing read the samples yet";
    EXPECT_EQ(clip->data().size(), static_cast<size_t>(c.frames * c.channels));
    // The second read is deliberate: it must return the stored samples without calling the maker
    // again.
    EXPECT_EQ(clip->data().size(), static_cast<size_t>(c.frames * c.channels));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clip->data().front(), 0.25f);
  }
  const Tone tone{.seconds = 0.5f};
  // Two separate clips are compared: the length one states before it is read, and the number of
  // samples the other really makes.
  EXPECT_EQ(ToneGenerator::Make("late", tone)->samples(), ToneGenerator::Make("late", tone)->data().size());
}

}  // namespace
