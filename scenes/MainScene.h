#pragma once
// "MainScene", composed from content/main_scene.json: the voxel city painted by the city-map generator, the object
// pool, the houses on their lots (one player house, up to eight rival houses), the pick-ups on the streets, the
// street-bot spawner with its gate points on the map's "S" and "E" cells and its centre, the baker that builds the
// navigation mesh once the city is painted, the defensive shop's stand, the player's avatar with its orbit camera at the player house's return
// point, and the HUD with the touch controls in the world's input slot. Places are given as map cells (column, line
// of the map text), converted as the generator does. Register reads the file and registers the scene and the
// templates it needs (house, slot, bot bodies, street gates, the avatar and its character models, the HUD's); a
// broken file is reported and leaves out what could not be read.
#include <optional>
#include <string>
#include <vector>

#include "platform/content/DataIssue.h"
#include "platform/engine/Vector3.h"
#include "scenes/BotBodyTemplate.h"
#include "scenes/HouseTemplate.h"
#include "scenes/PickupTemplate.h"

namespace Hoardmania::Scenes {

class MainScene {
 public:
  struct Cell {
    int column = 0;
    int line = 0;
  };
  struct HousePlace {
    Cell lot;
    float yaw = 0.0f;  // degrees about +y; 0 puts the door on the -z side
    bool player = false;
  };
  struct PickupPlace {
    PickupTemplate::Settings settings;
    Cell cell;
  };
  struct Layout {
    std::string mapFile = "city_map.txt";
    std::string voxelFile = "voxels.json";
    std::string roadVoxel = "Road";
    std::string groundVoxel = "Ground";
    std::vector<std::string> wallVoxels{"WallA", "WallB", "WallC"};
    float timeSpawnBot = 8.0f;
    Cell gateStart1, gateEnd1, gateStart2, gateEnd2, center;
    std::vector<HousePlace> houses;
    std::vector<PickupPlace> pickups;
    std::optional<Cell> shop;  // the defensive shop's stand; none without a "shop" entry
    HouseTemplate::Layout house;
    BotBodyTemplate::Settings botBody;
    std::vector<Platform::DataIssue> issues;
  };

  static constexpr const char* kFile = "main_scene.json";
  static constexpr size_t kMaxRivalHouses = 8;

  static void Register();
  static Layout Read(const std::string& path);
  static const Layout& CurrentLayout();
  static void Build();
  // The middle of a map cell's walking surface, for a map of that size painted with that surface layer.
  static Platform::Vector3 CellCenter(Cell cell, int mapWidth, int mapHeight, int waterLevel);
};

}  // namespace Hoardmania::Scenes
