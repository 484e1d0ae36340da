#pragma once
// The drawable form of one voxel chunk: a vertex array and triangle indices in world space, plus the bounds that
// frustum culling tests. Built on the CPU by ChunkMeshBuilder; ChunkRenderer uploads it. No GL in here.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"

namespace Platform::Sdl {

struct ChunkVertex {
  float position[3];
  float normal[3];
  uint8_t colour[4];  // the voxel definition's colour
  float occlusion;    // 1 = open corner, lower = darker (ambient occlusion of the corner)
};

struct ChunkMesh {
  std::vector<ChunkVertex> vertices;
  std::vector<uint32_t> indices;
  Vector3 boundsMin;
  Vector3 boundsMax;
  int faceCount = 0;

  bool empty() const { return indices.empty(); }
};

}  // namespace Platform::Sdl
