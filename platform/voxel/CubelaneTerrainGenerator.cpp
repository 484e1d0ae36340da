/*
 * Gives the generator hooks neutral defaults: altitude and moisture 0, no definitions, and a
 * PaintChunk that has every chunk dropped.
 */
#include "platform/voxel/CubelaneTerrainGenerator.h"

namespace Platform {

void CubelaneTerrainGenerator::GetHeightAndMoisture(float, float, float& altitude, float& moisture) {
  altitude = 0.0f;
  moisture = 0.0f;
}

bool CubelaneTerrainGenerator::PaintChunk(VoxelChunk*) { return false; }

void CubelaneTerrainGenerator::GetTerrainVoxelDefinitions(std::vector<VoxelDefinition*>*) {}

}  // namespace Platform
