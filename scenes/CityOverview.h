#pragma once
// What the main scene shows until the player's avatar and its camera, and the full HUD, take over: a camera that
// overlooks the city from above its south edge, and a HUD canvas with the coin counter following the player's coins.
namespace Hoardmania::Scenes {

class CityOverview {
 public:
  static void BuildCamera();
  static void BuildHud();
};

}  // namespace Hoardmania::Scenes
