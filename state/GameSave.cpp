/*
 * Passes pause, resume and quit on to the current player's Save; without a player nothing happens.
 */
#include "state/GameSave.h"

#include "state/PlayerData.h"

namespace Ombrel::Controller {

void GameSave::OnApplicationPause(bool) { SaveGame(); }

void GameSave::OnApplicationQuit() { SaveGame(); }

void GameSave::SaveGame() {
  if (PlayerData* data = PlayerData::Get()) data->Save();
}

}  // namespace Ombrel::Controller
