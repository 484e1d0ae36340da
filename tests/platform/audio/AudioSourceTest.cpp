/*
 * Checks playback on AudioSource and what the AudioDevice reports about it. Tests make sources on
 * named objects, give them short generated clips, call Play and step the engine. They then read
 * the source's own state, the voices the device would mix now, or its record of past plays.
 * Sources and device belong to the current engine, so after a new SetUp they must be fetched
 * again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ToneGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace Platform;

namespace {

// One engine per case at 60 frames per second; clips of exactly 0.5 s.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Assigning the new engine directly would build it while the old one still exists; this makes
    // the old one go first.
    engine.reset();  // table cases start afresh
    engine = std::make_unique<Engine>();
  }
  void TearDown() override { engine.reset(); }
  void Step(int frames = 1) { engine->Step(1.0f / 60.0f, frames); }
  AudioSource* Channel(const std::string& name) {
    // The object's name is what the device records as the source of a play, so tests look for this
    // prefix.
    return GameObject::Create("AudioChannel-" + name)->AddComponent<AudioSource>();
  }
  AudioDevice& device() { return engine->GetSystem<AudioDevice>(); }
  // Being static lets the lambdas in the case tables call it without capturing the fixture. At
  // 1000 samples per second, sample counts read as milliseconds.
  static AudioClipRef Clip(const std::string& name, float seconds = 0.5f) {
    return ToneGenerator::Make(name, {.seconds = seconds, .sampleRate = 1000});
  }
  std::unique_ptr<Engine> engine;
};

TEST_F(AudioSourceTest, ASoundPlaysForTheLengthOfItsClipOnRealTimeAndALoopWrapsRound) {
  struct Case {
    bool loop;
    float timeScale;
    int frames;
    bool playing;
    float time;
  };
  // At 29 frames the 0.5 s clip has 1/60 s left; at 30 it has ended and its time is back at 0. It
  // ends just the same at time scale 0. The loop after 45 frames stands at 0.75 - 0.5 = 0.25 s.
  const Case cases[] = {
      {false, 1.0f, 29, true, 29 / 60.0f}, {false, 1.0f, 30, false, 0.0f}, {false, 0.0f, 30, false, 0.0f},
      {true, 1.0f, 45, true, 0.25f},       {true, 0.5f, 600, true, 0.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    Time::SetTimeScale(c.timeScale);
    AudioSource* source = Channel("bg_music");
    source->SetClip(Clip("track"));
    source->SetLoop(c.loop);
    source->Play();
    Step(c.frames);
    EXPECT_EQ(source->isPlaying(), c.playing) << "loop " << c.loop << " frames " << c.frames;
    EXPECT_NEAR(source->time(), c.time, 1e-3f) << "loop " << c.loop << " frames " << c.frames;
    TearDown();
  }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceUnPauseGoesOnStopRewindsAndPlayRestarts) {
  AudioSource* source = Channel("sfx");
  source->SetClip(Clip("long", 2.0f));
  source->Play();
  const uint64_t firstPlay = source->playId();
  Step(30);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  // 60 frames pass while paused and must not count: the time stays at 0.5 s, and 30 frames after
  // UnPause it is 1.0 s, or 1000 samples.
  Step(60);
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  EXPECT_TRUE(device().Voices().empty()) << "a paused source gives the mixer nothing";
  source->UnPause();
  Step(30);
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
  EXPECT_EQ(source->timeSamples(), 1000);
  // Play on a source already playing starts again from 0 under a new id, which tells the two plays
  // apart.
  source->Play();
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_NE(source->playId(), firstPlay);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, TheNullDeviceRecordsPlaysAndHandsTheMixerThePlayingSourcesByPriority) {
  AudioSource* click = Channel("button_click");
  AudioSource* music = Channel("bg_music");
  AudioSource* claim = Channel("claim");
  // Lower numbers come first, so 10 puts the music ahead of the other two, which keep the default
  // of 128.
  music->SetPriority(10);
  click->SetClip(Clip("click"));
  click->SetVolume(0.4f);
  music->SetClip(Clip("track", 5.0f));
  music->SetLoop(true);
  claim->SetClip(Clip("bot"));
  Step(2);
  click->Play();
  music->Play();
  Step();
  claim->Play();
  claim->Play();  // a second sound on a channel cuts off the first
  const auto voices = device().Voices();
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_EQ(voices[0].clip->name(), "track");
  EXPECT_EQ(voices[1].clip->name(), "bot") << "equal priority: the newest first";
  EXPECT_EQ(voices[1].playId, claim->playId());
  EXPECT_EQ(voices[2].clip->name(), "click");
  EXPECT_FLOAT_EQ(voices[2].volume, 0.4f);
  // 1000 / 60 is 16.67, cut down to 16 whole samples.
  EXPECT_EQ(voices[2].sampleOffset, 16) << "one frame of 1/60 s at 1000 samples per second";
  // The record keeps both plays of the claim channel, while the voices above hold only the second,
  // so there are four plays but three voices.
  ASSERT_EQ(device().plays().size(), 4u);
  const auto& first = device().plays().front();
  EXPECT_EQ(first.source, "AudioChannel-button_click");
  EXPECT_EQ(first.clip, "click");
  EXPECT_FLOAT_EQ(first.volume, 0.4f);
  EXPECT_FALSE(first.loop);
  // Two steps had run before the first Play.
  EXPECT_EQ(first.frame, 2);
  EXPECT_TRUE(device().plays()[1].loop);
}

TEST_F(AudioSourceTest, SourcesThatCannotSoundDoNotPlayAndAnEndedSourceStops) {
  struct Case {
    const char* what;
    std::function<void(AudioSource*)> before;  // applied before Play
    std::function<void(AudioSource*)> after;   // applied while playing
  };
  // Each row fills one of the two steps; the other is an empty function, which the loop skips.
  // Play must be refused in the first three rows and cut short in the rest.
  const Case cases[] = {
      {"no clip", [](AudioSource* s) { s->SetClip(nullptr); }, {}},
      {"disabled", [](AudioSource* s) { s->SetEnabled(false); }, {}},
      {"inactive object", [](AudioSource* s) { s->gameObject()->SetActive(false); }, {}},
      {"disabled while playing", {}, [](AudioSource* s) { s->SetEnabled(false); }},
      {"deactivated while playing", {}, [](AudioSource* s) { s->gameObject()->SetActive(false); }},
      {"other clip while playing", {}, [](AudioSource* s) { s->SetClip(Clip("other")); }},
      {"destroyed while playing", {}, [](AudioSource* s) { Object::Destroy(s->gameObject()); }},
  };
  for (const Case& c : cases) {
    SetUp();
    AudioSource* source = Channel("sfx");
    source->SetClip(Clip("hit"));
    if (c.before) c.before(source);
    source->Play();
    if (c.after) c.after(source);
    Step();
    // Only the device is asked, because in the last row the source has been destroyed and must not
    // be used any more.
    EXPECT_TRUE(device().Voices().empty()) << c.what;
    TearDown();
  }
}

TEST_F(AudioSourceTest, SettersClampToTheirRanges) {
  AudioSource* source = Channel("sfx");
  source->SetVolume(3.0f);
  EXPECT_EQ(source->volume(), 1.0f);
  source->SetVolume(-1.0f);
  EXPECT_EQ(source->volume(), 0.0f);
  // Volume is held to 0 to 1 and priority to 0 to 256.
  source->SetPriority(900);
  EXPECT_EQ(source->priority(), 256);
  source->SetPriority(-5);
  EXPECT_EQ(source->priority(), 0);
  EXPECT_EQ(Channel("fresh")->priority(), 128);
}

}  // namespace
