#pragma once
// The game's only sound player, a service that outlives scenes (Get). Every sound plays on a named channel: one
// audio source per name ("AudioChannel-" + name, a child of the service, priority 128), made on first use and kept,
// so a new sound on a channel cuts off the one before. Effects and music keep separate channel maps and are scaled by
// the player's sfx_volume / music_volume at the moment of playing or RefreshVolume; without player data both count as
// 0. The first service serves the whole run: a later one destroys its own object at creation. The service installs
// itself as IGameAudio and IBackgroundMusic, and a service that goes clears each seam only while it still points to
// it, so a duplicate going never silences the game. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "state/AssetRef.h"
#include "state/IBackgroundMusic.h"
#include "world/IGameAudio.h"

namespace Ombrel {

class GameAudio : public Platform::Behaviour {
 public:
  using Clip = Platform::AudioClipRef;
  using Source = Platform::AudioSource;

  bool isSoundEnabled = true;
  Clip clickSound;
  Clip soundColectCoin;
  Clip soundAttack;
  Clip soundAttacked;
  Clip soundColectBot;
  Clip soundColectItem;
  std::vector<Clip> musicBG;
  std::map<std::string, Platform::Handle<Source>> channels_sfx;
  std::map<std::string, Platform::Handle<Source>> channels_music;
  std::map<std::string, float> channels_volume;

  static GameAudio* Get();
  static void SFX(const std::string& channel, const Clip& audio, float volume, bool loop);
  static void Music(const std::string& channel, const Clip& audio, float volume);
  static void Stop(const std::string& channel);
  static void StopSFX(const std::string& channel);
  static void ClickButton();
  static void PlayBGMusic();

  void PlaySFX(const std::string& channel, const Clip& sound, float vol, bool priority, bool loop);
  void PlayMusic(const std::string& channel, const Clip& music, float vol, bool loop);
  void PauseMusic(const std::string& channel);
  void StopMusic(const std::string& channel);
  void StopSoundFX(const std::string& channel);
  void RefreshVolume();
  bool IsMusicPlaying(const std::string& channel) const;
  Source* GetChannel(const std::string& channel) const;
  Source* GetMusicChannel(const std::string& channel) const;
  bool DoesChannelExist(const std::string& channel) const { return channels_sfx.contains(channel); }
  bool DoesMusicChannelExist(const std::string& channel) const { return channels_music.contains(channel); }
  Source* CreateChannel(const std::string& channel, int priority);
  void StopAllSound();
  void StopAllSoundFX();
  void SetEnableSound(bool /*enable*/) {}

  void Awake() override;
  void OnDestroy() override;

 private:
  // The service as the city and the registry reach it.
  class Seam : public IGameAudio, public IBackgroundMusic {
   public:
    explicit Seam(GameAudio& owner) : owner_(owner) {}
    void SFX(const std::string& channel, ServiceClip clip, float vol, bool loop) override;
    void PlaySFX(const std::string& channel, const Data::SoundRef& sound, float vol, bool priority,
                 bool loop) override;
    void PlayBGMusic() override { GameAudio::PlayBGMusic(); }

   private:
    GameAudio& owner_;
  };

  const Clip& ServiceClipOf(IGameAudio::ServiceClip clip) const;
  static float SfxVolume();
  static float MusicVolume();

  static Platform::Handle<GameAudio> instance;
  Seam seam_{*this};
  bool serving_ = false;
};

}  // namespace Ombrel
