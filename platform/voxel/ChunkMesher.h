#pragma once
// The chunk mesher: a pure function from a chunk's voxels (with their one-voxel border) to the exposed faces of its
// solid voxels. A face is exposed when the voxel behind it is not solid; a face between two solid voxels is never
// emitted. Only the six face-adjacent border slabs are read. It counts the faces, then fills exactly that many, in
// the order y, z, x, then side. MergeFaces then covers the same faces with as few rectangles as a greedy sweep finds
// (whatever their types), for the collision mesh. It knows nothing of drawing or physics.
#include <cstddef>
#include <vector>

#include "platform/voxel/PaddedVoxels.h"
#include "platform/voxel/VoxelFace.h"
#include "platform/voxel/VoxelTypeTable.h"

namespace Platform {

class ChunkMesher {
 public:
  static std::vector<VoxelFace> Mesh(const PaddedVoxels& voxels, const VoxelTypeTable& table);
  static size_t CountFaces(const PaddedVoxels& voxels, const VoxelTypeTable& table);
  // Rectangles that cover exactly the given faces, ordered by side, slice, then v and u of their first corner.
  static std::vector<FaceRect> MergeFaces(const std::vector<VoxelFace>& faces);
};

}  // namespace Platform
