/*
 * Links the two toggles to the player's stored volumes: Start attaches the handlers and then sets
 * the toggles, and each handler stores its volume before the audio is refreshed.
 */
#include "ui/popups/SettingPopup.h"

#include "state/PlayerData.h"
#include "ui/GameAudio.h"

namespace Ombrel::UI {

void SettingPopup::Start() {
  Platform::Handle<SettingPopup> self = this;
  if (togMusic) togMusic->onValueChanged.Add([self](bool on) {
      if (self) self->OnClickMusic(on);
    });
  if (togSound) togSound->onValueChanged.Add([self](bool on) {
      if (self) self->OnClickSound(on);
    });
  const PlayerData* player = PlayerData::Get();
  if (player == nullptr) return;
  // A set that notified could run OnClickMusic, which would turn a stored volume of 0.3 into 1 and
  // play the click at opening.
  if (togMusic) togMusic->SetIsOnWithoutNotify(player->music_volume > 0.0f);
  if (togSound) togSound->SetIsOnWithoutNotify(player->sfx_volume > 0.0f);
}

void SettingPopup::OnClickMusic(bool value) {
  if (PlayerData* player = PlayerData::Get()) player->music_volume = value ? 1.0f : 0.0f;
  if (GameAudio* audio = GameAudio::Get()) audio->RefreshVolume();
  GameAudio::ClickButton();
}

void SettingPopup::OnClickSound(bool value) {
  if (PlayerData* player = PlayerData::Get()) player->sfx_volume = value ? 1.0f : 0.0f;
  if (GameAudio* audio = GameAudio::Get()) audio->RefreshVolume();
  GameAudio::ClickButton();
}

}  // namespace Ombrel::UI
