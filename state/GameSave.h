#pragma once
// Saves the current player state whenever the app is paused or resumed, and when it quits.
#include "platform/engine/Behaviour.h"

namespace Ombrel::Controller {

class GameSave : public Platform::Behaviour {
 public:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void SaveGame();
};

}  // namespace Ombrel::Controller
