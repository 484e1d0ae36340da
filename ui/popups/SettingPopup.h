#pragma once
// The settings popup: music and sound toggles. At its first frame (its first opening) the toggles show whether each
// volume is above 0, without raising their handlers; later openings show them as the player left them. A switch sets
// the volume to 1 or 0 (saved with the next save), re-levels every audio channel and plays the click.
#include "platform/engine/Handle.h"
#include "platform/ui/Toggle.h"
#include "ui/UIPopup.h"

namespace Ombrel::UI {

class SettingPopup : public UIPopup {
 public:
  Platform::Handle<Platform::Toggle> togMusic;
  Platform::Handle<Platform::Toggle> togSound;

  void OnClickMusic(bool value);
  void OnClickSound(bool value);

  void Start() override;
};

}  // namespace Ombrel::UI
