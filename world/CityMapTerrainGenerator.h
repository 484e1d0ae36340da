#pragma once
// The terrain generator that paints the city from its map text: one character per cell, one line per row of the map
// ("1" road, "3" ground, "S" start gate, "E" far gate, "W" wall, anything else a hole). The map is centred on the
// world origin, its first line at the most negative z. Each chunk is painted layer by layer from the zone under each
// column: ground fill below waterLevel, the surface layer at waterLevel, walls 12 voxels tall from it. A gate cell
// places its gate object once, however often its chunk is painted.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/voxel/CubelaneTerrainGenerator.h"
#include "platform/voxel/VoxelDefinition.h"

namespace Ombrel::Map {

class CityMapTerrainGenerator : public Platform::CubelaneTerrainGenerator {
 public:
  enum class ZoneType : int32_t { Road = 0, Ground = 1, Building = 2, Wall = 3, None = 10 };
  struct ZoneInfo {
    ZoneType zoneType = ZoneType::Road;
    int32_t buildingIndex = 0;
    bool operator==(const ZoneInfo&) const = default;
  };

  static constexpr int kWallHeight = 12;    // voxels from the surface layer up
  static constexpr int kWallLayersA = 3;    // the lowest layers
  static constexpr int kWallLayersAB = 10;  // A and the next 7 of B; the last 2 are C
  static constexpr int kStartGateIndex = 2;
  static constexpr int kFarGateIndex = 3;
  // A map text is read up to this many lines and columns; the cells beyond are left out with one log line, and
  // reading stops there, so a broken map with very long or very many lines costs no more than a full-sized one.
  static constexpr int kMaxMapSide = 1024;

  // Settings given with the scene.
  Platform::VoxelDefinition* roadVoxel = nullptr;
  Platform::VoxelDefinition* groundVoxel = nullptr;
  Platform::VoxelDefinition* wallVoxelA = nullptr;
  Platform::VoxelDefinition* wallVoxelB = nullptr;
  Platform::VoxelDefinition* wallVoxelC = nullptr;
  Platform::Template playerHouse;
  Platform::Template gateStart;
  Platform::Template gateEnd;
  std::optional<std::string> cityMapData;  // the map text; none when the asset is missing

  // Read from the map: zones by column and line.
  std::vector<ZoneInfo> zoneMap;
  int mapWidth = 0;
  int mapHeight = 0;

  void Init() override;
  void GetHeightAndMoisture(float x, float z, float& altitude, float& moisture) override;
  bool PaintChunk(Platform::VoxelChunk* chunk) override;
  void GetTerrainVoxelDefinitions(std::vector<Platform::VoxelDefinition*>* list) override;
  // The map's columns, from the bottom of the ground fill to the top of the walls (one chunk column without a map).
  Platform::VoxelBounds GetPaintBounds() override;

  void LoadCityMap();
  // Takes the road, ground and three wall voxels from the environment's definitions by name.
  void UseVoxels(Platform::CubelaneEnvironment& env, const std::string& road = "Road",
                 const std::string& ground = "Ground", const std::vector<std::string>& walls = {"WallA", "WallB", "WallC"});
  ZoneInfo CharToZone(char character) const;
  ZoneInfo GetZoneFromMap(int worldX, int worldZ);
  Platform::Template GetTemplateBuilding(int id) const;
  ZoneInfo ZoneAt(int column, int line) const { return zoneMap[static_cast<size_t>(column) * mapHeight + line]; }

 private:
  bool mapRead_ = false;
  std::set<std::pair<int, int>> gatesPlaced_;  // world (x, z) of every gate cell whose object exists
};

}  // namespace Ombrel::Map
