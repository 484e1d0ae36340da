/*
 * Copies block properties into arrays subscripted by voxel type, with slot 0 left for the empty
 * voxel. Later edits to a definition do not reach a table already built.
 */
#include "platform/voxel/VoxelTypeTable.h"

namespace Platform {

VoxelTypeTable::VoxelTypeTable(const std::vector<VoxelDefinition*>& byIndex) {
  flags_.assign(byIndex.size() + 1, 0);
  colors_.assign(byIndex.size() + 1, Color32{0, 0, 0, 0});
  for (size_t i = 0; i < byIndex.size(); ++i) {
    const VoxelDefinition* d = byIndex[i];
    if (d == nullptr) continue;
    flags_[i + 1] = static_cast<uint8_t>((d->solid ? kSolid : 0) | (d->walkable ? kWalkable : 0));
    colors_[i + 1] = d->color;
  }
}

}  // namespace Platform
