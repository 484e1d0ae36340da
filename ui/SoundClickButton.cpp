/*
 * Plays the shared click sound, either from a listener added to the button at start or by a direct
 * call to OnClick.
 */
#include "ui/SoundClickButton.h"

#include "platform/engine/GameObject.h"
#include "ui/GameAudio.h"

namespace Ombrel::Helper {

void SoundClickButton::Start() {
  if (!btnClick) btnClick = GetComponent<Platform::Button>();
  if (!btnClick) return;
  btnClick->onClick.Add([] { GameAudio::ClickButton(); });
}

void SoundClickButton::OnClick() { GameAudio::ClickButton(); }

}  // namespace Ombrel::Helper
