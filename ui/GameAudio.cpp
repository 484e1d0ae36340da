/*
 * Plays effects and music on named channels and levels them by the player's settings. A play
 * request from the static helpers, the seam or a direct call ends in PlaySFX or PlayMusic, which
 * look the channel up, create its source if there is none and start the clip. Both record the
 * requested volume in channels_volume, from which RefreshVolume works out the levels again after a
 * setting changes. The static helpers go through Get, so they do nothing before Awake has
 * registered a service.
 */
#include "ui/GameAudio.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "state/PlayerData.h"
#include "ui/SoundBank.h"
#include "ui/UiConstants.h"

namespace Ombrel {

using Platform::Handle;
namespace Tuning = UI::Tuning;

Handle<GameAudio> GameAudio::instance;

GameAudio* GameAudio::Get() { return instance.get(); }

void GameAudio::Awake() {
  // A second service returns before serving_ is set, so its OnDestroy later leaves both instance
  // and the seams as they are.
  if (instance && instance.get() != this) {
    Platform::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  serving_ = true;
  Platform::SceneManager::DontDestroyOnLoad(gameObject());
  IGameAudio::Set(&seam_);
  IBackgroundMusic::Set(&seam_);
}

void GameAudio::OnDestroy() {
  if (instance.get() == this) instance.Reset();
  if (!serving_) return;
  if (&IGameAudio::Current() == &seam_) IGameAudio::Set(nullptr);
  if (&IBackgroundMusic::Current() == &seam_) IBackgroundMusic::Set(nullptr);
}

// Read anew for each request, so a changed setting counts from the next sound on; sounds already
// running need RefreshVolume.
float GameAudio::SfxVolume() {
  const PlayerData* player = PlayerData::Get();
  return player != nullptr ? player->sfx_volume : 0.0f;
}

float GameAudio::MusicVolume() {
  const PlayerData* player = PlayerData::Get();
  return player != nullptr ? player->music_volume : 0.0f;
}

// Only builds the source. PlaySFX and PlayMusic store it in their own map; without that the next
// lookup would miss it and build a second one for the same name.
GameAudio::Source* GameAudio::CreateChannel(const std::string& channel, int priority) {
  if (channel.empty()) return nullptr;
  Platform::GameObject* object = Platform::GameObject::Create("AudioChannel-" + channel, transform());
  auto* source = object->AddComponent<Source>();
  source->SetLoop(false);
  source->SetPriority(priority);
  return source;
}

// The volume is recorded even when a playing sound is left alone, so RefreshVolume levels by the latest request.
void GameAudio::PlaySFX(const std::string& channel, const Clip& sound, float vol, bool priority, bool loop) {
  if (!isSoundEnabled || channel.empty() || !sound) return;
  Source* source = GetChannel(channel);
  const float sfx = SfxVolume();
  channels_volume[channel] = vol;
  if (source == nullptr) {
    source = CreateChannel(channel, Tuning::kChannelPriority);
    channels_sfx[channel] = source;
  }
  // Without priority, a sound still running on the channel wins and the new clip is dropped. With
  // priority the new clip takes over at once.
  if (!priority && source->isPlaying()) return;
  source->SetClip(sound);
  // A setting of 0.5 and a requested volume of 0.8 play at 0.4.
  source->SetVolume(sfx * vol);
  source->SetLoop(loop);
  source->Play();
}

// The same track already playing is neither restarted nor re-levelled.
void GameAudio::PlayMusic(const std::string& channel, const Clip& music, float vol, bool loop) {
  if (!isSoundEnabled || channel.empty() || !music) return;
  Source* source = GetMusicChannel(channel);
  const float level = MusicVolume();
  // Recorded before the same-track test below, so asking for the running track at a new volume
  // takes effect at the next RefreshVolume.
  channels_volume[channel] = vol;
  if (source == nullptr) {
    source = CreateChannel(channel, Tuning::kChannelPriority);
    channels_music[channel] = source;
  }
  if (source->isPlaying() && source->clip() == music) return;
  source->SetClip(music);
  source->SetVolume(level * vol);
  source->SetLoop(loop);
  source->Play();
}

void GameAudio::PauseMusic(const std::string& channel) {
  if (Source* source = GetMusicChannel(channel)) source->Pause();
}

void GameAudio::StopMusic(const std::string& channel) {
  if (Source* source = GetMusicChannel(channel)) source->Stop();
}

void GameAudio::StopSoundFX(const std::string& channel) {
  if (Source* source = GetChannel(channel)) source->Stop();
}

void GameAudio::RefreshVolume() {
  const float sfx = SfxVolume();
  const float music = MusicVolume();
  // PlaySFX and PlayMusic write the volume before they add a channel, so this lookup finds the
  // requested value instead of inserting 0. For a request of 0.8, lowering the setting from 0.5 to
  // 0.25 takes the source from 0.4 to 0.2.
  for (const auto& [name, source] : channels_sfx)
    if (source) source->SetVolume(channels_volume[name] * sfx);
  for (const auto& [name, source] : channels_music)
    if (source) source->SetVolume(channels_volume[name] * music);
}

bool GameAudio::IsMusicPlaying(const std::string& channel) const {
  const Source* source = GetMusicChannel(channel);
  return source != nullptr && source->isPlaying();
}

// Gives null for a name no effect has used yet, which PlaySFX takes as the sign to create the
// channel.
GameAudio::Source* GameAudio::GetChannel(const std::string& channel) const {
  auto found = channels_sfx.find(channel);
  return found == channels_sfx.end() ? nullptr : found->second.get();
}

GameAudio::Source* GameAudio::GetMusicChannel(const std::string& channel) const {
  auto found = channels_music.find(channel);
  return found == channels_music.end() ? nullptr : found->second.get();
}

// Stopped sources stay in their maps, so the next request on a channel reuses its source.
void GameAudio::StopAllSound() {
  for (const auto& [name, source] : channels_music)
    if (source) source->Stop();
  StopAllSoundFX();
}

void GameAudio::StopAllSoundFX() {
  for (const auto& [name, source] : channels_sfx)
    if (source) source->Stop();
}

// Passes priority as true, so an effect started here cuts off the one running on its channel.
void GameAudio::SFX(const std::string& channel, const Clip& audio, float volume, bool loop) {
  if (GameAudio* audioService = Get()) audioService->PlaySFX(channel, audio, volume, true, loop);
}

void GameAudio::Music(const std::string& channel, const Clip& audio, float volume) {
  if (GameAudio* audioService = Get()) audioService->PlayMusic(channel, audio, volume, true);
}

void GameAudio::Stop(const std::string& channel) {
  if (GameAudio* audioService = Get()) audioService->StopMusic(channel);
}

void GameAudio::StopSFX(const std::string& channel) {
  if (GameAudio* audioService = Get()) audioService->StopSoundFX(channel);
}

void GameAudio::ClickButton() {
  if (GameAudio* audioService = Get())
    audioService->PlaySFX(Tuning::kChannelButtonClick, audioService->clickSound, Tuning::kVolumeButtonClick, true,
                          false);
}

void GameAudio::PlayBGMusic() {
  GameAudio* audioService = Get();
  if (audioService == nullptr || audioService->musicBG.empty()) return;
  // The index is used unchecked, so it must stay below the size: three tracks allow 0, 1 and 2. If
  // the pick is the track already playing, PlayMusic lets it run on.
  const int index = Platform::Random::Range(0, static_cast<int>(audioService->musicBG.size()));
  audioService->PlayMusic(Tuning::kChannelBgMusic, audioService->musicBG[static_cast<size_t>(index)],
                          Tuning::kVolumeBgMusic, true);
}

const GameAudio::Clip& GameAudio::ServiceClipOf(IGameAudio::ServiceClip clip) const {
  switch (clip) {
    case IGameAudio::ServiceClip::clickSound: return clickSound;
    case IGameAudio::ServiceClip::soundColectCoin: return soundColectCoin;
    case IGameAudio::ServiceClip::soundAttack: return soundAttack;
    case IGameAudio::ServiceClip::soundAttacked: return soundAttacked;
    case IGameAudio::ServiceClip::soundColectBot: return soundColectBot;
    case IGameAudio::ServiceClip::soundColectItem: return soundColectItem;
  }
  // Reached only by a value outside the enumerators; the function returns a reference, so it needs
  // an existing clip to refer to.
  return clickSound;
}

void GameAudio::Seam::SFX(const std::string& channel, ServiceClip clip, float vol, bool loop) {
  owner_.PlaySFX(channel, owner_.ServiceClipOf(clip), vol, true, loop);
}

void GameAudio::Seam::PlaySFX(const std::string& channel, const Data::SoundRef& sound, float vol, bool priority,
                              bool loop) {
  // The sound is looked up by name, and PlaySFX ignores the request if the clip found is empty.
  owner_.PlaySFX(channel, SoundBank::Find(sound.name), vol, priority, loop);
}

}  // namespace Ombrel
