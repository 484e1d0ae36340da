#pragma once
// What a painted chunk shows and collides with, built from the mesher's faces: one quad (two triangles, four
// vertices) per exposed face, in the environment's space (voxel (x, y, z) spans x..x+1, y..y+1, z..z+1), each vertex
// with the face's outward normal and its voxel's colour. Triangles wind so that Vector3::Cross(b - a, c - a) points
// out of the voxel. Drawing uploads these arrays. The collision mesh covers the same surface with merged rectangles
// (ChunkMesher::MergeFaces), two triangles each, wound the same way: far fewer triangles for the same shape.
#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/voxel/VoxelFace.h"
#include "platform/voxel/VoxelTypeTable.h"

namespace Platform {

struct ChunkGeometry {
  std::vector<VoxelFace> faces;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Color32> colors;
  std::vector<int32_t> indices;  // six per face: (0, 1, 2), (0, 2, 3) of its four vertices
  std::vector<Vector3> collisionPositions;
  std::vector<int32_t> collisionIndices;

  size_t triangleCount() const { return indices.size() / 3; }
  // origin: the environment-space corner of the chunk's voxel (0, 0, 0).
  static ChunkGeometry Build(std::vector<VoxelFace> faces, Vector3Int origin, const VoxelTypeTable& table);
};

}  // namespace Platform
