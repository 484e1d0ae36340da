/*
 * Checks how the sound service gives each channel name a single audio source, sets that source's
 * level and deals with a duplicate of itself. The fixture starts a new game's player data at sfx
 * volume 1.0 and music volume 0.5, builds one service and steps once before a test begins. Tests
 * ask for sounds mostly through the static calls and read the outcome from that service's
 * channels, so both routes must end at the same object.
 */
#include "platform/audio/ToneGenerator.h"
#include "platform/engine/GameObject.h"
#include "tests/support/StateFixture.h"
#include "ui/GameAudio.h"

namespace {

using Ombrel::GameAudio;
using Platform::AudioClipRef;

class GameAudioTest : public StateTest::StateFixture {
 protected:
  // The base set-up comes first because the player data and the service are built on the state it
  // prepares.
  void SetUp() override {
    StateFixture::SetUp();
    player = Ombrel::PlayerData::NewGame("audio").get();
    player->sfx_volume = 1.0f;
    player->music_volume = 0.5f;
    audio = MakeService("GameAudio");
    Step();
  }
  GameAudio* MakeService(const std::string& name) {
    auto* service = Platform::GameObject::Create(name)->AddComponent<GameAudio>();
    service->clickSound = Clip("click");
    service->musicBG = {Clip("track1")};
    return service;
  }
  static AudioClipRef Clip(const std::string& name) {
    // One second at 1000 samples a second is long enough for a clip to be still playing after the
    // short waits in these tests.
    return Platform::ToneGenerator::Make(name, {.seconds = 1.0f, .sampleRate = 1000});
  }
  Ombrel::PlayerData* player = nullptr;
  GameAudio* audio = nullptr;
};

TEST_F(GameAudioTest, OneSourcePerChannelNameASecondSoundCutsOffTheFirst) {
  const AudioClipRef first = Clip("first"), second = Clip("second"), other = Clip("other");
  GameAudio::SFX("claim", first, 0.8f, false);
  // Ten frames move the first clip well past 0.01 s, so the time check further down can tell a
  // restart from a clip that merely played on.
  Step(10);
  auto* claim = audio->GetChannel("claim");
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->gameObject()->name(), "AudioChannel-claim");
  EXPECT_EQ(claim->priority(), 128);
  EXPECT_FLOAT_EQ(claim->volume(), 0.8f);
  GameAudio::SFX("claim", second, 0.8f, false);
  EXPECT_EQ(audio->GetChannel("claim"), claim);
  EXPECT_EQ(claim->clip(), second);
  EXPECT_LT(claim->time(), 0.01f) << "restarted from the start";

  GameAudio::SFX("bot_sound", other, 0.7f, false);
  EXPECT_TRUE(claim->isPlaying());
  EXPECT_TRUE(audio->GetChannel("bot_sound")->isPlaying()) << "other channels overlap";

  // The refused request still overwrites the channel's recorded volume, 0.8 becoming 0.5, although
  // the clip stays the second one.
  audio->PlaySFX("claim", first, 0.5f, false, false);  // without restart a playing sound stays
  EXPECT_EQ(claim->clip(), second);
  EXPECT_FLOAT_EQ(audio->channels_volume["claim"], 0.5f) << "the request is still recorded";

  // An empty channel name or a null clip must leave no channel behind.
  GameAudio::SFX("", first, 1.0f, false);
  GameAudio::SFX("nothing", nullptr, 1.0f, false);
  EXPECT_FALSE(audio->DoesChannelExist("") || audio->DoesChannelExist("nothing"));
}

// Each channel is levelled by its latest request times the player's volume of its kind.
TEST_F(GameAudioTest, RefreshVolumeReappliesTheFormulaToEveryChannel) {
  GameAudio::PlayBGMusic();
  GameAudio::SFX("bot_sound", Clip("bot"), 0.7f, false);
  GameAudio::ClickButton();
  // The music request is 0.3, and 0.3 times the music volume of 0.5 gives 0.15. The click is 0.4
  // times 1.0.
  EXPECT_FLOAT_EQ(audio->GetMusicChannel("bg_music")->volume(), 0.15f);
  EXPECT_TRUE(audio->GetMusicChannel("bg_music")->loop());
  EXPECT_FLOAT_EQ(audio->GetChannel("button_click")->volume(), 0.4f);

  player->sfx_volume = 0.0f;
  player->music_volume = 1.0f;
  audio->RefreshVolume();
  EXPECT_FLOAT_EQ(audio->GetChannel("bot_sound")->volume(), 0.0f);
  EXPECT_FLOAT_EQ(audio->GetChannel("button_click")->volume(), 0.0f);
  EXPECT_FLOAT_EQ(audio->GetMusicChannel("bg_music")->volume(), 0.3f);
  // A request made after the player has muted effects is levelled by the same formula: 0.7 times 0
  // is 0.
  GameAudio::SFX("bot_sound", Clip("bot"), 0.7f, false);
  EXPECT_FLOAT_EQ(audio->GetChannel("bot_sound")->volume(), 0.0f);
}

TEST_F(GameAudioTest, BackgroundMusicKeepsTheSameTrackAndSwitchesToAnother) {
  GameAudio::PlayBGMusic();
  auto* music = audio->GetMusicChannel("bg_music");
  Step(30);
  const uint64_t play = music->playId();
  // Doubling the music volume without calling RefreshVolume shows that asking for the same track
  // leaves the old level alone: 0.15, not 0.3.
  player->music_volume = 1.0f;
  GameAudio::PlayBGMusic();
  EXPECT_EQ(music->playId(), play) << "the same track is not restarted";
  EXPECT_FLOAT_EQ(music->volume(), 0.15f) << "nor re-levelled";

  const AudioClipRef next = Clip("track2");
  audio->musicBG = {next};
  GameAudio::PlayBGMusic();
  EXPECT_EQ(music->clip(), next);
  EXPECT_NE(music->playId(), play);
  EXPECT_TRUE(audio->IsMusicPlaying("bg_music"));
}

// A second service (a scene built again) goes at once; the first keeps serving, seams included.
TEST_F(GameAudioTest, ADuplicateServiceRemovesItselfAndLeavesTheFirstServing) {
  GameAudio::PlayBGMusic();
  GameAudio* second = MakeService("GameAudio2");
  Platform::GameObject* secondObject = second->gameObject();
  // The handle is taken while the object still exists and tests false once it is destroyed, which
  // a raw pointer could not show.
  Platform::Handle<Platform::GameObject> gone = secondObject;
  Step(2);
  EXPECT_FALSE(gone);
  EXPECT_EQ(GameAudio::Get(), audio);
  Ombrel::IBackgroundMusic::Current().PlayBGMusic();
  Ombrel::IGameAudio::Current().SFX("sell", Ombrel::IGameAudio::ServiceClip::clickSound, 0.8f, false);
  EXPECT_TRUE(audio->GetChannel("sell")->isPlaying()) << "the seam still reaches the first service";
  EXPECT_TRUE(audio->IsMusicPlaying("bg_music"));

  // With the serving instance gone, Get gives null, and both the seam and the static call must do
  // nothing instead of reaching a destroyed object.
  Platform::Object::Destroy(audio->gameObject());
  Step();
  EXPECT_EQ(GameAudio::Get(), nullptr);
  Ombrel::IGameAudio::Current().SFX("sell", Ombrel::IGameAudio::ServiceClip::clickSound, 0.8f, false);
  GameAudio::ClickButton();  // no service: nothing
}

}  // namespace
