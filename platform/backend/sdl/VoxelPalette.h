#pragma once
// What the mesher needs to know about each voxel id: whether it is solid and its colour. Id 0 is always air; ids
// past the end of the table are treated as air too (a chunk that names an unknown definition draws a hole, it does
// not crash).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

namespace Platform::Sdl {

struct VoxelLook {
  Color32 colour;
  bool solid = true;
};

class VoxelPalette {
 public:
  // Sets the look of an id (the table grows as needed); id 0 stays air.
  void Set(uint16_t id, VoxelLook look);
  bool IsSolid(uint16_t id) const { return id != 0 && id < looks_.size() && looks_[id].solid; }
  Color32 ColourOf(uint16_t id) const { return id < looks_.size() ? looks_[id].colour : Color32{}; }
  size_t size() const { return looks_.size(); }

 private:
  std::vector<VoxelLook> looks_{VoxelLook{{0, 0, 0, 0}, false}};
};

}  // namespace Platform::Sdl
