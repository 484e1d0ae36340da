/*
 * Creates the audio object and fills its clip fields by looking up in the sound bank the names
 * given in the UI content, so sounds are changed in the data and not here.
 */
#include "scenes/AudioService.h"

#include "platform/engine/GameObject.h"
#include "scenes/UiContent.h"
#include "ui/GameAudio.h"
#include "ui/SoundBank.h"

namespace Hoardmania::Scenes {

void AudioService::Build() {
  const UiContent::Audio& clips = UiContent::Get().audio;
  auto* audio = Platform::GameObject::Create("GameAudio")->AddComponent<Ombrel::GameAudio>();
  audio->clickSound = Ombrel::SoundBank::Find(clips.clickSound);
  audio->soundColectCoin = Ombrel::SoundBank::Find(clips.soundColectCoin);
  audio->soundAttack = Ombrel::SoundBank::Find(clips.soundAttack);
  audio->soundAttacked = Ombrel::SoundBank::Find(clips.soundAttacked);
  audio->soundColectBot = Ombrel::SoundBank::Find(clips.soundColectBot);
  audio->soundColectItem = Ombrel::SoundBank::Find(clips.soundColectItem);
  // Tracks the bank does not find are left out, so the playlist holds no null clips; the others
  // keep their order.
  for (const std::string& track : clips.musicBG)
    if (auto clip = Ombrel::SoundBank::Find(track)) audio->musicBG.push_back(clip);
}

}  // namespace Hoardmania::Scenes
