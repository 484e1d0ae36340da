/*
 * Fills the table of voxel looks, padding any skipped ids with non-solid, all-zero entries.
 */
#include "platform/backend/sdl/VoxelPalette.h"

namespace Platform::Sdl {

void VoxelPalette::Set(uint16_t id, VoxelLook look) {
  if (id == 0) return;
  if (id >= looks_.size()) looks_.resize(static_cast<size_t>(id) + 1, VoxelLook{{0, 0, 0, 0}, false});
  looks_[id] = look;
}

}  // namespace Platform::Sdl
