/*
 * Parses the map text into a grid of zones and paints voxel chunks from it. LoadCityMap splits and
 * trims the text, turns each character into a zone and stores the grid; GetZoneFromMap converts
 * world coordinates into grid cells for PaintChunk. The grid is loaded by Init or, failing that,
 * by the first query that needs it. The voxel definitions and templates must be set before
 * painting, since PaintChunk uses them as they are.
 */
#include "world/CityMapTerrainGenerator.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace Ombrel::Map {

using Platform::VoxelChunk;
using Platform::VoxelDefinition;

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && IsWhiteSpace(s[begin])) ++begin;
  while (end > begin && IsWhiteSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

struct MapLines {
  std::vector<std::string_view> lines;  // trimmed, into the map text
  bool clipped = false;                 // lines or columns past the cap were left out
};

// Every piece between line feeds is a line, empty pieces included: a final line feed adds an empty last line. Reading
// stops at the cap, and a line is cut there after trimming, so neither the text's length nor its line count decides
// what the split costs.
MapLines SplitLines(std::string_view text, size_t maxSide) {
  MapLines map;
  size_t start = 0;
  while (true) {
    // The cap is tested before the next search, so text beyond the last accepted line is not
    // scanned for line feeds.
    if (map.lines.size() == maxSide) {
      map.clipped = true;
      return map;
    }
    const size_t lf = text.find('\n', start);
    std::string_view line =
        Trim(text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
    if (line.size() > maxSide) {
      line = line.substr(0, maxSide);
      map.clipped = true;
    }
    map.lines.push_back(line);
    if (lf == std::string_view::npos) return map;
    start = lf + 1;
  }
}

}  // namespace

void CityMapTerrainGenerator::Init() {
  // The base class is initialised first; the map is then read again even if an earlier query had
  // already loaded it.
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
  // With fewer than three names, the remaining wall slots keep the voxels they had; names after
  // the third are ignored.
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
  // The lines are views into cityMapData, so the text must not change until the grid below is
  // filled.
  const MapLines map = SplitLines(*cityMapData, kMaxMapSide);
  if (map.clipped) {
    const std::string side = std::to_string(kMaxMapSide);
    Platform::Log::Error("City map is larger than " + side + " x " + side + " cells; only the first " + side + " x " +
                         side + " are read.");
  }
  const std::vector<std::string_view>& lines = map.lines;
  mapHeight = static_cast<int>(lines.size());
  for (std::string_view line : lines) mapWidth = std::max(mapWidth, static_cast<int>(line.size()));
  zoneMap.assign(static_cast<size_t>(mapWidth) * mapHeight, ZoneInfo{});
  for (int l = 0; l < mapHeight; ++l) {
    const std::string_view line = lines[l];
    // An empty line keeps the default zone, which is Road, whereas the missing end of a shorter
    // line is filled with Ground.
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
  // Integer halving sets which cell lies at the origin: a width of 5 covers x from -2 to 2, a
  // width of 4 covers -2 to 1. GetPaintBounds uses the same halves and must change along with
  // this.
  const int column = worldX + mapWidth / 2;
  const int line = worldZ + mapHeight / 2;
  if (column < 0 || column >= mapWidth || line < 0 || line >= mapHeight) return {ZoneType::Ground, -1};
  return ZoneAt(column, line);
}

void CityMapTerrainGenerator::GetHeightAndMoisture(float, float, float& altitude, float& moisture) {
  // Every column gets the same altitude, given as a fraction of maxHeight that corresponds to one
  // voxel above waterLevel.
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
  // Without cells the maximum would come out as -1, below the minimum of 0, so both are set to 0
  // to keep the range valid.
  if (mapWidth == 0 || mapHeight == 0) b.min.x = b.max.x = b.min.z = b.max.z = 0;
  return b;
}

bool CityMapTerrainGenerator::PaintChunk(VoxelChunk* chunk) {
  if (chunk == nullptr) return false;
  const Platform::Vector3 p = chunk->position();
  constexpr int half = VoxelChunk::kSize / 2;
  // met becomes the return value and tells whether the chunk reaches a layer the city occupies; a
  // hole at the surface layer also sets it, although no voxel is written there.
  bool met = false;
  bool aboveSurface = false;
  for (int j = 0; j < VoxelChunk::kSize; ++j) {
    for (int i = 0; i < VoxelChunk::kSize; ++i) {
      // The chunk's position is its centre, so voxel index 0 lies half a chunk below it on each
      // axis.
      const int x = static_cast<int>(p.x - half + i);
      const int z = static_cast<int>(p.z - half + j);
      const ZoneInfo zone = GetZoneFromMap(x, z);
      for (int k = 0; k < VoxelChunk::kSize; ++k) {
        const int y = static_cast<int>(p.y - half + k);
        Platform::Voxel& voxel = chunk->voxels[VoxelChunk::VoxelIndex(i, k, j)];
        if (zone.zoneType == ZoneType::Wall && y >= waterLevel && y < waterLevel + kWallHeight) {
          const int layer = y - waterLevel;
          // With waterLevel at 10, y from 10 to 12 takes A, 13 to 19 takes B, and 20 and 21 take
          // C.
          voxel.SetFullyLit(layer < kWallLayersA ? wallVoxelA : (layer < kWallLayersAB ? wallVoxelB : wallVoxelC));
          met = aboveSurface = true;
          continue;
        }
        if (y != waterLevel) {
          // The fill runs from y = 0 up to just under the surface beneath every zone, walls and
          // holes included; a waterLevel of 0 or less leaves no fill.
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
            // The cell is recorded before the gate is created, so a repaint restores the road
            // voxel but adds no second gate. LoadCityMap does not clear this set, so reading the
            // map again does not duplicate gates either.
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
