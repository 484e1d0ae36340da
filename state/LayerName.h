#pragma once
// Physics layer names shared by queries and movers.
namespace Ombrel::Utils {

struct LayerName {
  static constexpr const char* LAYER_FLOOR = "Floor";
  static constexpr const char* LAYER_VOXEL = "Voxel";
  static constexpr const char* LAYER_NPC = "Npc";
};

}  // namespace Ombrel::Utils
