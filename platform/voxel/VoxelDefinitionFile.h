#pragma once
// Reads the voxel definition file (content/voxels.json):
//   { "terrain": { "waterLevel": 16, "maxHeight": 32 },
//     "voxels": [ { "name": "Road", "color": "#55555C", "solid": true, "walkable": true }, ... ] }
// "terrain" is optional; "solid" and "walkable" default to true; colours are "#RRGGBB" or "#RRGGBBAA".
// A missing or malformed file logs an error and yields nothing (false); a bad entry is skipped with a warning, a bad
// colour becomes white with a warning. Names are matched exactly, so a later duplicate is skipped.
#include <optional>
#include <string>
#include <vector>

#include "platform/voxel/VoxelDefinition.h"

namespace Platform {

struct VoxelWorldData {
  std::vector<VoxelDefinition> definitions;
  std::optional<int> waterLevel;
  std::optional<float> maxHeight;
};

class VoxelDefinitionFile {
 public:
  static bool Load(const std::string& path, VoxelWorldData& out);
  static bool Parse(const std::string& text, const std::string& source, VoxelWorldData& out);
};

}  // namespace Platform
