// The city map text: any text reads into a bounded zone map whose queries stay inside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "world/CityMapTerrainGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Quiet();
  Ombrel::Map::CityMapTerrainGenerator generator;
  generator.waterLevel = 16;
  generator.maxHeight = 32;
  generator.cityMapData = std::string(reinterpret_cast<const char*>(data), size);
  generator.LoadCityMap();
  if (generator.mapWidth > Ombrel::Map::CityMapTerrainGenerator::kMaxMapSide ||
      generator.mapHeight > Ombrel::Map::CityMapTerrainGenerator::kMaxMapSide) {
    __builtin_trap();
  }
  for (int x : {-2000, -31, -1, 0, 1, 30, 2000})
    for (int z : {-2000, -31, -1, 0, 1, 30, 2000}) generator.GetZoneFromMap(x, z);
  generator.GetPaintBounds();
  return 0;
}
