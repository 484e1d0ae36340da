#pragma once
// Keeps the uploaded meshes of the voxel chunks between frames, one vertex array per chunk, and draws the ones the
// camera can see: frustum culling on each chunk's bounds, then one draw call per visible chunk, nearest first. Keys
// are the caller's chunk ids; uploading under a key replaces that chunk's mesh, an empty mesh removes it. Needs the
// GL context current for its whole life.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backend/sdl/ChunkMesh.h"
#include "platform/backend/sdl/GlProgram.h"
#include "platform/backend/sdl/SceneLighting.h"
#include "platform/engine/Matrix4x4.h"

namespace Platform::Sdl {

class ChunkRenderer {
 public:
  struct Stats {
    int drawn = 0;
    int culled = 0;
    long long triangles = 0;
  };

  ChunkRenderer();
  ~ChunkRenderer();
  ChunkRenderer(const ChunkRenderer&) = delete;
  ChunkRenderer& operator=(const ChunkRenderer&) = delete;

  void Upload(uint64_t key, const ChunkMesh& mesh);
  void Remove(uint64_t key);
  void Clear();
  bool Has(uint64_t key) const { return chunks_.count(key) != 0; }
  size_t count() const { return chunks_.size(); }

  Stats Draw(const Matrix4x4& viewProjection, Vector3 cameraPosition, const SceneLighting& lighting);

 private:
  struct GpuChunk {
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    Vector3 boundsMin;
    Vector3 boundsMax;
  };
  static void Release(GpuChunk& chunk);

  GlProgram program_;
  std::unordered_map<uint64_t, GpuChunk> chunks_;
  std::vector<std::pair<float, const GpuChunk*>> visible_;
};

}  // namespace Platform::Sdl
