#pragma once
// Block properties as predicates over a table indexed by voxel type (0 = empty, never solid). Built from an
// environment's definitions; the mesher and the triangle collectors read nothing else.
#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/voxel/VoxelDefinition.h"

namespace Platform {

class VoxelTypeTable {
 public:
  VoxelTypeTable() = default;
  explicit VoxelTypeTable(const std::vector<VoxelDefinition*>& byIndex);  // byIndex[i] has index i + 1

  bool IsSolid(uint16_t type) const { return type < flags_.size() && (flags_[type] & kSolid) != 0; }
  bool IsWalkable(uint16_t type) const { return IsSolid(type) && (flags_[type] & kWalkable) != 0; }
  Color32 ColorOf(uint16_t type) const { return type < colors_.size() ? colors_[type] : Color32{}; }
  size_t size() const { return flags_.size(); }

 private:
  static constexpr uint8_t kSolid = 1;
  static constexpr uint8_t kWalkable = 2;
  std::vector<uint8_t> flags_{0};
  std::vector<Color32> colors_{Color32{0, 0, 0, 0}};
};

}  // namespace Platform
