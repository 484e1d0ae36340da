#pragma once
// The game's content, loaded once from the content folder (Platform::ContentLocation) on first use and kept for
// the whole run, and the shared coin observable that the registry binds and the HUD's coin label follows.
// Configure gives a registry its settings as the loading scene's data would. Reload reads a folder again (tools and
// tests); content loaded before stays alive, so pointers already handed out never dangle. Main thread only.
#include <memory>
#include <string>

#include "state/GameContent.h"
#include "state/RuntimeLongVariableSO.h"

namespace Ombrel {

class GameData;

class ContentLibrary {
 public:
  static const GameContent& Get();
  static const GameContent& Reload(const std::string& directory);
  static std::shared_ptr<Data::RuntimeLongVariableSO> CoinValue();
  static void Configure(GameData& data);
};

}  // namespace Ombrel
