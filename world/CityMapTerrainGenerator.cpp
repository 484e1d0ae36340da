#include "world/CityMapTerrainGenerator.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Ombrel::Map {

using Platform::VoxelChunk;
using Platform::VoxelDefinition;

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string Trim(const std::string& s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && IsWhiteSpace(s[begin])) ++begin;
  while (end > begin && IsWhiteSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// Every piece between line feeds is a line, empty pieces included: a final line feed adds an empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t lf = text.find('\n', start);
    lines.push_back(text.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
    if (lf == std::string::npos) return lines;
    start = lf + 1;
  }
}

}  // namespace

void CityMapTerrainGenerator::Init() {
  CubelaneTerrainGenerator::Init();
  env = Platform::CubelaneEnvironment::instance();
  LoadCityMap();
}

// A missing map is reported once per read; the map then counts as read (empty), so zone queries stay quiet and
// every column reads as ground.
void CityMapTerrainGenerator::UseVoxels(Platform::CubelaneEnvironment& env, const std::string& road,
                                        const std::string& ground, const std::vector<std::string>& walls) {
  roadVoxel = env.GetVoxelDefinition(road);
  groundVoxel = env.GetVoxelDefinition(ground);
  Platform::VoxelDefinition** wallSlots[] = {&wallVoxelA, &wallVoxelB, &wallVoxelC};
  for (size_t i = 0; i < 3 && i < walls.size(); ++i) *wallSlots[i] = env.GetVoxelDefinition(walls[i]);
}

void CityMapTerrainGenerator::LoadCityMap() {
  mapRead_ = true;
  zoneMap.clear();
  mapWidth = 0;
  mapHeight = 0;
  if (!cityMapData) {
    Platform::Log::Error("City Map Data is missing.");
    return;
  }
  std::vector<std::string> lines = SplitLines(*cityMapData);
  size_t longest = 0;
  for (std::string& line : lines) {
    line = Trim(line);
    longest = std::max(longest, line.size());
  }
  if (lines.size() > kMaxMapSide || longest > kMaxMapSide) {
    Platform::Log::Error("City map is " + std::to_string(longest) + " x " + std::to_string(lines.size()) +
                         " cells; only the first " + std::to_string(kMaxMapSide) + " x " +
                         std::to_string(kMaxMapSide) + " are read.");
    if (lines.size() > kMaxMapSide) lines.resize(kMaxMapSide);
    for (std::string& line : lines)
      if (line.size() > kMaxMapSide) line.resize(kMaxMapSide);
  }
  mapHeight = static_cast<int>(lines.size());
  for (const std::string& line : lines) mapWidth = std::max(mapWidth, static_cast<int>(line.size()));
  zoneMap.assign(static_cast<size_t>(mapWidth) * mapHeight, ZoneInfo{});
  for (int l = 0; l < mapHeight; ++l) {
    const std::string& line = lines[l];
    if (line.empty()) continue;
    for (int c = 0; c < mapWidth; ++c) {
      zoneMap[static_cast<size_t>(c) * mapHeight + l] =
          c < static_cast<int>(line.size()) ? CharToZone(line[c]) : ZoneInfo{ZoneType::Ground, -1};
    }
  }
}

CityMapTerrainGenerator::ZoneInfo CityMapTerrainGenerator::CharToZone(char character) const {
  switch (character) {
    case '1':
      return {ZoneType::Road, -1};
    case '3':
      return {ZoneType::Ground, -1};
    case 'S':
      return {ZoneType::Building, kStartGateIndex};
    case 'E':
      return {ZoneType::Building, kFarGateIndex};
    case 'W':
      return {ZoneType::Wall, -1};
    default:
      return {ZoneType::None, -1};
  }
}

CityMapTerrainGenerator::ZoneInfo CityMapTerrainGenerator::GetZoneFromMap(int worldX, int worldZ) {
  if (!mapRead_) LoadCityMap();
  const int column = worldX + mapWidth / 2;
  const int line = worldZ + mapHeight / 2;
  if (column < 0 || column >= mapWidth || line < 0 || line >= mapHeight) return {ZoneType::Ground, -1};
  return ZoneAt(column, line);
}

void CityMapTerrainGenerator::GetHeightAndMoisture(float, float, float& altitude, float& moisture) {
  altitude = static_cast<float>(waterLevel + 1) / maxHeight;
  moisture = 0.0f;
}

void CityMapTerrainGenerator::GetTerrainVoxelDefinitions(std::vector<VoxelDefinition*>* list) {
  if (list == nullptr) return;
  list->push_back(wallVoxelA);
  list->push_back(wallVoxelB);
  list->push_back(wallVoxelC);
}

Platform::Template CityMapTerrainGenerator::GetTemplateBuilding(int id) const {
  if (id == kFarGateIndex) return gateEnd;
  if (id == kStartGateIndex) return gateStart;
  return playerHouse;
}

Platform::VoxelBounds CityMapTerrainGenerator::GetPaintBounds() {
  if (!mapRead_) LoadCityMap();
  Platform::VoxelBounds b;
  b.min = {-(mapWidth / 2), std::min(0, waterLevel), -(mapHeight / 2)};
  b.max = {mapWidth - 1 - mapWidth / 2, waterLevel + kWallHeight - 1, mapHeight - 1 - mapHeight / 2};
  if (mapWidth == 0 || mapHeight == 0) b.min.x = b.max.x = b.min.z = b.max.z = 0;
  return b;
}

bool CityMapTerrainGenerator::PaintChunk(VoxelChunk* chunk) {
  if (chunk == nullptr) return false;
  const Platform::Vector3 p = chunk->position();
  constexpr int half = VoxelChunk::kSize / 2;
  bool met = false;
  bool aboveSurface = false;
  for (int j = 0; j < VoxelChunk::kSize; ++j) {
    for (int i = 0; i < VoxelChunk::kSize; ++i) {
      const int x = static_cast<int>(p.x - half + i);
      const int z = static_cast<int>(p.z - half + j);
      const ZoneInfo zone = GetZoneFromMap(x, z);
      for (int k = 0; k < VoxelChunk::kSize; ++k) {
        const int y = static_cast<int>(p.y - half + k);
        Platform::Voxel& voxel = chunk->voxels[VoxelChunk::VoxelIndex(i, k, j)];
        if (zone.zoneType == ZoneType::Wall && y >= waterLevel && y < waterLevel + kWallHeight) {
          const int layer = y - waterLevel;
          voxel.SetFullyLit(layer < kWallLayersA ? wallVoxelA : (layer < kWallLayersAB ? wallVoxelB : wallVoxelC));
          met = aboveSurface = true;
          continue;
        }
        if (y != waterLevel) {
          if (y >= 0 && y < waterLevel) {
            voxel.SetFullyLit(groundVoxel);
            met = true;
          }
          continue;
        }
        met = aboveSurface = true;
        switch (zone.zoneType) {
          case ZoneType::Road:
            voxel.SetFullyLit(roadVoxel);
            break;
          case ZoneType::Ground:
            voxel.SetFullyLit(groundVoxel);
            break;
          case ZoneType::None:
            break;
          case ZoneType::Wall:
            break;  // a wall's surface layer is its lowest wall voxel, painted above
          case ZoneType::Building: {
            voxel.SetFullyLit(roadVoxel);
            if (!gatesPlaced_.insert({x, z}).second) break;
            Platform::Transform* parent = env != nullptr ? env->transform() : nullptr;
            Platform::Instantiate(GetTemplateBuilding(zone.buildingIndex), {x + 1.0f, y + 1.0f, z + 1.0f},
                                  Platform::Quaternion::identity(), parent);
            break;
          }
        }
      }
    }
  }
  chunk->isAboveSurface = aboveSurface;
  return met;
}

}  // namespace Ombrel::Map
