/*
 * Owns the GL objects of each chunk from Upload until Remove, Clear or destruction. Upload copies
 * a mesh into two buffers and records their layout in a vertex array, so Draw only has to bind
 * that array and issue the call. Draw sets the shared uniforms once, gathers the chunks that pass
 * the frustum test into a reused list, sorts it by distance and counts what it draws.
 */
#include "platform/backend/sdl/ChunkRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/backend/sdl/Frustum.h"
#include "platform/backend/sdl/Gl.h"
#include "platform/backend/sdl/LightingUniforms.h"
#include "platform/backend/sdl/ShaderSources.h"

namespace Platform::Sdl {

ChunkRenderer::ChunkRenderer()
    : program_("voxel", ShaderSources::VoxelVertex(), ShaderSources::VoxelFragment()) {}

ChunkRenderer::~ChunkRenderer() { Clear(); }

// Resetting the entry leaves its names at 0, which GL's delete calls ignore, so releasing it twice
// does no harm.
void ChunkRenderer::Release(GpuChunk& c) {
  glDeleteBuffers(1, &c.vertexBuffer);
  glDeleteBuffers(1, &c.indexBuffer);
  glDeleteVertexArrays(1, &c.vao);
  c = {};
}

void ChunkRenderer::Upload(uint64_t key, const ChunkMesh& mesh) {
  // Must come first: emplace keeps an existing entry, so without this the old mesh would stay and
  // the new GL objects would leak. Being ahead of the empty check, it also makes an empty mesh
  // clear the key.
  Remove(key);
  if (mesh.empty()) return;
  GpuChunk c;
  c.indexCount = static_cast<int>(mesh.indices.size());
  c.boundsMin = mesh.boundsMin;
  c.boundsMax = mesh.boundsMax;
  glGenVertexArrays(1, &c.vao);
  glGenBuffers(1, &c.vertexBuffer);
  glGenBuffers(1, &c.indexBuffer);
  // The vertex array has to be bound before the index buffer, since it records that binding. Each
  // attribute pointer below likewise captures the buffer bound to GL_ARRAY_BUFFER at that moment.
  glBindVertexArray(c.vao);
  glBindBuffer(GL_ARRAY_BUFFER, c.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ChunkVertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(ChunkVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ChunkVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ChunkVertex, normal)));
  glEnableVertexAttribArray(2);
  // Normalised, so the shader reads bytes 0..255 as 0..1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(ChunkVertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ChunkVertex, occlusion)));
  // Unbound so that a later index buffer binding elsewhere cannot change this chunk's array.
  glBindVertexArray(0);
  chunks_.emplace(key, c);
}

void ChunkRenderer::Remove(uint64_t key) {
  auto it = chunks_.find(key);
  if (it == chunks_.end()) return;
  Release(it->second);
  chunks_.erase(it);
}

void ChunkRenderer::Clear() {
  for (auto& [key, c] : chunks_) Release(c);
  chunks_.clear();
}

ChunkRenderer::Stats ChunkRenderer::Draw(const Matrix4x4& viewProjection, Vector3 cameraPosition,
                                         const SceneLighting& lighting) {
  Stats stats;
  if (chunks_.empty()) return stats;
  Frustum frustum(viewProjection);
  program_.Use();
  SetMatrixUniform(program_, "uViewProjection", viewProjection);
  glUniform3f(program_.Uniform("uCameraPosition"), cameraPosition.x, cameraPosition.y, cameraPosition.z);
  SetLightingUniforms(program_, lighting);
  // The list is a member to keep its capacity between frames. Its pointers into chunks_ may dangle
  // after a Remove or Clear, so it is emptied and refilled on every draw that reads it.
  visible_.clear();
  for (auto& [key, c] : chunks_) {
    if (!frustum.IntersectsBox(c.boundsMin, c.boundsMax)) {
      ++stats.culled;
      continue;
    }
    Vector3 centre = (c.boundsMin + c.boundsMax) * 0.5f;
    // The squared distance sorts the same way as the distance and saves a square root.
    visible_.push_back({(centre - cameraPosition).sqrMagnitude(), &c});
  }
  // Nearest first, so the depth test rejects most hidden pixels before they are shaded.
  std::sort(visible_.begin(), visible_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [distance, c] : visible_) {
    glBindVertexArray(c->vao);
    glDrawElements(GL_TRIANGLES, c->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawn;
    stats.triangles += c->indexCount / 3;
  }
  glBindVertexArray(0);
  return stats;
}

}  // namespace Platform::Sdl
