#pragma once
// What the main scene shows until the player's avatar and its camera take over: a camera that overlooks the city
// from above its south edge.
namespace Hoardmania::Scenes {

class CityOverview {
 public:
  static void BuildCamera();
};

}  // namespace Hoardmania::Scenes
