/*
 * Draws all particles with one instanced call over a shared square. The constructor records the
 * vertex layout once in vao_; Draw() then packs the particles into scratch_, uploads them to
 * instanceBuffer_ and lets the vertex shader turn each square towards the camera. The packing
 * order, the attribute offsets and the shader's inputs describe the same eight floats and must
 * change together.
 */
#include "platform/backend/sdl/SpriteRenderer.h"

#include "platform/backend/sdl/Gl.h"
#include "platform/backend/sdl/LightingUniforms.h"
#include "platform/backend/sdl/ShaderSources.h"

namespace Platform::Sdl {

namespace {
constexpr int kFloatsPerSprite = 8;  // position, size, colour
}

SpriteRenderer::SpriteRenderer()
    : program_("sprite", ShaderSources::SpriteVertex(), ShaderSources::SpriteFragment()) {
  // Two triangles, counter-clockwise as seen by the camera.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &cornerBuffer_);
  glGenBuffers(1, &instanceBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kFloatsPerSprite * sizeof(float), nullptr);
  // A divisor of 1 steps this attribute once per sprite instead of once per corner.
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  // Colour starts 16 bytes into each 32-byte record, after position and size.
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kFloatsPerSprite * sizeof(float),
                        reinterpret_cast<void*>(4 * sizeof(float)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
}

SpriteRenderer::~SpriteRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &cornerBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

int SpriteRenderer::Draw(const std::vector<SpriteParticle>& particles, const Matrix4x4& viewProjection,
                         Quaternion cameraRotation) {
  // Returns before touching any GL state; the blend, depth and culling settings below are changed
  // only when something is drawn.
  if (particles.empty()) return 0;
  scratch_.clear();
  scratch_.reserve(particles.size() * kFloatsPerSprite);
  for (const SpriteParticle& p : particles) {
    // Three particles make 24 floats, 96 bytes. The clear above keeps the vector's capacity, so
    // later frames seldom allocate.
    for (float f : {p.position.x, p.position.y, p.position.z, p.size, p.colour.r, p.colour.g, p.colour.b, p.colour.a})
      scratch_.push_back(f);
  }
  // The camera's own axes in world space; squares spanned by them lie parallel to the view plane.
  Vector3 right = cameraRotation * Vector3::right();
  Vector3 up = cameraRotation * Vector3::up();
  program_.Use();
  SetMatrixUniform(program_, "uViewProjection", viewProjection);
  glUniform3f(program_.Uniform("uCameraRight"), right.x, right.y, right.z);
  glUniform3f(program_.Uniform("uCameraUp"), up.x, up.y, up.z);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replaces the whole buffer store on each call, so its size follows the particle count and old
  // contents need no preserving.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
               GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Particles are not sorted, so writing depth would let a near one drawn early cut out those
  // behind it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particles.size()));
  // These are fixed values, not the caller's saved ones: after a draw, culling and depth writes
  // are on and blending is off.
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return static_cast<int>(particles.size());
}

}  // namespace Platform::Sdl
