#pragma once
// The hook through which a game fills the voxel world. The environment, at its start: sets env, calls Init(), adds
// the definitions GetTerrainVoxelDefinitions appends to its table, asks GetPaintBounds which voxels the world covers,
// then calls PaintChunk once for every chunk that touches those bounds, bottom layer first, then by z, then by x.
// A chunk for which PaintChunk returns false is dropped. All calls come on the main thread, outside any physics
// step, so painting may create scene objects. Voxels are written through the chunk (Voxel::SetFullyLit) with
// definitions from the environment's table.
#include <vector>

#include "platform/voxel/VoxelBounds.h"
#include "platform/voxel/VoxelChunk.h"
#include "platform/voxel/VoxelDefinition.h"

namespace Platform {

class CubelaneEnvironment;

class CubelaneTerrainGenerator {
 public:
  virtual ~CubelaneTerrainGenerator() = default;

  int waterLevel = 0;     // the height of the surface layer
  float maxHeight = 255;  // altitudes are fractions of it
  CubelaneEnvironment* env = nullptr;

  virtual void Init() {}
  // Altitude as a fraction of maxHeight, moisture in [0, 1], for the column at (x, z).
  virtual void GetHeightAndMoisture(float x, float z, float& altitude, float& moisture);
  virtual bool PaintChunk(VoxelChunk* chunk);
  virtual void GetTerrainVoxelDefinitions(std::vector<VoxelDefinition*>* list);
  virtual VoxelBounds GetPaintBounds() { return {}; }
};

}  // namespace Platform
