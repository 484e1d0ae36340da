#pragma once
// Turns a chunk's voxels (with their one-voxel border) into a mesh: one quad per face of a solid voxel that touches
// a non-solid one, so faces between two solid voxels never appear, also across chunk borders. Each corner carries
// the ambient occlusion of the three voxels around it in front of the face, and each quad is split along the
// diagonal that keeps the shading smooth. A pure function: no GL, no engine state; counts faces, then fills.
//
// Voxel (x, y, z) of the chunk fills the unit cube from origin + (x, y, z) * voxelSize to one voxel further.
// Triangles wind counter-clockwise seen from outside in the engine's left-handed, y-up space after projection
// (GL's default front faces), so back-face culling keeps the outside.
#include "platform/backend/sdl/ChunkMesh.h"
#include "platform/backend/sdl/ChunkVoxels.h"
#include "platform/backend/sdl/VoxelPalette.h"

namespace Platform::Sdl {

class ChunkMeshBuilder {
 public:
  static ChunkMesh Build(const ChunkVoxels& voxels, const VoxelPalette& palette, Vector3 origin,
                         float voxelSize = 1.0f);
  // Brightness of a corner from its occluding neighbours: both sides solid, or the count of solid ones (0..3).
  static float OcclusionOf(bool side1, bool side2, bool corner);
};

}  // namespace Platform::Sdl
