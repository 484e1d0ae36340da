#pragma once
// One kind of voxel: its name, colour and block properties. Definitions live in an environment's table, which gives
// each its index (1, 2, ...; 0 is the empty voxel); a voxel stores that index.
#include <cstdint>
#include <string>

#include "platform/engine/Color.h"

namespace Platform {

struct VoxelDefinition {
  std::string name;
  Color32 color{255, 255, 255, 255};
  bool solid = true;     // fills its cell: hides the faces of its neighbours, collides
  bool walkable = true;  // its top face is ground a character may walk on
  uint16_t index = 0;    // set when added to an environment
};

}  // namespace Platform
