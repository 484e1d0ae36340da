#pragma once
#include <cstdint>

#include "platform/voxel/VoxelDefinition.h"

namespace Platform {

// One cell of a chunk: the index of its definition (0 = empty) and its light (15 = fully lit).
struct Voxel {
  static constexpr uint8_t kFullLight = 15;
  uint16_t typeIndex = 0;
  uint8_t light = 0;

  // A definition that is in no environment's table (index 0) leaves the cell empty.
  void SetFullyLit(const VoxelDefinition* definition) {
    typeIndex = definition == nullptr ? 0 : definition->index;
    light = kFullLight;
  }
  void Clear() { *this = Voxel{}; }
  bool hasContent() const { return typeIndex != 0; }
};

}  // namespace Platform
