#pragma once
// The game's audio service, built into "LoadingScene" so it is there before the game-data registry's first frame
// starts the background music; it outlives the scene. Its clips are the sounds content/ui.json names.
namespace Hoardmania::Scenes {

class AudioService {
 public:
  static void Build();
};

}  // namespace Hoardmania::Scenes
