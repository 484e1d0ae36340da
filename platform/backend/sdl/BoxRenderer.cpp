/*
 * Draws box models as instances of one shared unit cube, each box being a matrix and a colour in a
 * buffer refilled for each draw. Draw gathers the visible boxes into scratch_ through Collect and
 * sends them through DrawInstances, pass by pass: solid boxes, then outlines, then see-through
 * overlays. The order matters, because the later passes test against the depth the solid pass
 * wrote. A GL context must be current from construction to destruction.
 */
#include "platform/backend/sdl/BoxRenderer.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/backend/sdl/CubeFaces.h"
#include "platform/backend/sdl/Frustum.h"
#include "platform/backend/sdl/Gl.h"
#include "platform/backend/sdl/LightingUniforms.h"
#include "platform/backend/sdl/ShaderSources.h"

namespace Platform::Sdl {

namespace {

// The constructor describes this layout to GL by size and offset, so the two must change together.
struct CubeVertex {
  float position[3];
  float normal[3];
};

constexpr int kModeLit = 0;
constexpr int kModeOverlay = 1;
constexpr int kModeFlat = 2;

void BuildCube(std::vector<CubeVertex>& vertices, std::vector<uint16_t>& indices) {
  for (const CubeFace& f : kCubeFaces) {
    // Each face gets its own four vertices, because a corner shared between faces would need
    // several normals.
    auto first = static_cast<uint16_t>(vertices.size());
    bool positive = f.normal[0] + f.normal[1] + f.normal[2] > 0;
    for (int k = 0; k < 4; ++k) {
      CubeVertex v{};
      for (int a = 0; a < 3; ++a) {
        // Places the face along its normal: a +x face lies at 1 - 0.5 = 0.5, a -x face at 0 - 0.5
        // = -0.5.
        float base = positive ? static_cast<float>(f.normal[a]) : 0.0f;
        v.position[a] = base + f.u[a] * kQuadCornerU[k] + f.v[a] * kQuadCornerV[k] - 0.5f;
        v.normal[a] = static_cast<float>(f.normal[a]);
      }
      vertices.push_back(v);
    }
    // Two triangles share corners 0 and 2: with first = 4 the indices are 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(first + i));
  }
}

}  // namespace

BoxRenderer::BoxRenderer() : program_("box", ShaderSources::BoxVertex(), ShaderSources::BoxFragment()) {
  std::vector<CubeVertex> vertices;
  std::vector<uint16_t> indices;
  BuildCube(vertices, indices);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &cubeBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glGenBuffers(1, &instanceBuffer_);
  // The vertex array records the attribute set-up and index buffer binding that follow, so Draw
  // only has to bind vao_.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, cubeBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CubeVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex),
                        reinterpret_cast<void*>(offsetof(CubeVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex),
                        reinterpret_cast<void*>(offsetof(CubeVertex, normal)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  // glVertexAttribPointer captures the buffer bound at the call, so the attributes set from here
  // on read per-box data.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // An attribute holds at most four floats, so the matrix goes in as four columns at locations 2
  // to 5. The divisor of 1 advances them once per box instead of once per vertex.
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(2 + c);
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, columns) + c * 4 * sizeof(float)));
    glVertexAttribDivisor(2 + c, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(offsetof(Instance, colour)));
  glVertexAttribDivisor(6, 1);
  glBindVertexArray(0);
}

BoxRenderer::~BoxRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &cubeBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

// Appends to out without clearing it, so several models can share one batch.
void BoxRenderer::Collect(const BoxModel& model, const Frustum& frustum, Color colourOverride, bool useOverride,
                          std::vector<Instance>& out) const {
  for (const ModelBox& box : model.boxes) {
    const auto& m = box.transform.m;
    // Row 3 of m holds the position, rows 0 to 2 the box's scaled axes.
    Vector3 centre{m[3][0], m[3][1], m[3][2]};
    // Half the sum of the axes bounds the box's corners from its centre.
    Vector3 reach{(std::abs(m[0][0]) + std::abs(m[1][0]) + std::abs(m[2][0])) * 0.5f,
                  (std::abs(m[0][1]) + std::abs(m[1][1]) + std::abs(m[2][1])) * 0.5f,
                  (std::abs(m[0][2]) + std::abs(m[1][2]) + std::abs(m[2][2])) * 0.5f};
    // A box just outside the view can still have a visible outline. The width is added even when
    // the outline is off, which only makes the culling a little looser.
    reach += Vector3::one() * model.outlineWidth;
    if (!frustum.IntersectsBox(centre - reach, centre + reach)) continue;
    Instance inst;
    std::memcpy(inst.columns, &m[0][0], sizeof inst.columns);
    Color c = useOverride ? colourOverride : box.colour;
    inst.colour[0] = c.r;
    inst.colour[1] = c.g;
    inst.colour[2] = c.b;
    inst.colour[3] = c.a;
    out.push_back(inst);
  }
}

void BoxRenderer::DrawInstances(const std::vector<Instance>& instances, int mode, float grow) {
  if (instances.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Replacing the whole store lets the driver hand out fresh memory instead of waiting for earlier
  // draws that still read the old.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
               GL_STREAM_DRAW);
  glUniform1i(program_.Uniform("uMode"), mode);
  glUniform1f(program_.Uniform("uGrow"), grow);
  // 36 indices are 6 faces of 2 triangles with 3 corners each.
  glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(instances.size()));
}

int BoxRenderer::Draw(const std::vector<BoxModel>& models, const Matrix4x4& viewProjection, Vector3 cameraPosition,
                      const SceneLighting& lighting, float timeSeconds) {
  if (models.empty()) return 0;
  Frustum frustum(viewProjection);
  program_.Use();
  SetMatrixUniform(program_, "uViewProjection", viewProjection);
  glUniform3f(program_.Uniform("uCameraPosition"), cameraPosition.x, cameraPosition.y, cameraPosition.z);
  glUniform1f(program_.Uniform("uTime"), timeSeconds);
  SetLightingUniforms(program_, lighting);
  glBindVertexArray(vao_);
  int drawn = 0;

  // All models of one look go out in a single draw call, so the number of calls does not grow with
  // the number of models.
  for (auto [look, mode] : {std::pair{BoxLook::Standard, kModeLit}, std::pair{BoxLook::Unlit, kModeFlat}}) {
    scratch_.clear();
    for (const BoxModel& model : models)
      if (model.look == look) Collect(model, frustum, {}, false, scratch_);
    DrawInstances(scratch_, mode, 0.0f);
    drawn += static_cast<int>(scratch_.size());
  }

  for (const BoxModel& model : models) {
    if (!model.outline) continue;
    scratch_.clear();
    Collect(model, frustum, model.outlineColour, true, scratch_);
    if (scratch_.empty()) continue;
    // The mask is rebuilt for each model, so one silhouette does not cut into another model's
    // outline.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    // The first draw only marks the model's silhouette with 1 in the stencil, leaving colour and
    // depth alone. With the depth test off, parts hidden behind other things are marked too.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    DrawInstances(scratch_, kModeFlat, 0.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    // The second draw, grown by the outline width, passes only where the stencil is not 1, which
    // leaves a rim around the whole model instead of around each box. The depth test is on again,
    // so nearer surfaces hide the rim.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    DrawInstances(scratch_, kModeFlat, model.outlineWidth);
    // Depth writes come back only now, so the rim leaves no depth that could hide the overlays.
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
  }

  scratch_.clear();
  for (const BoxModel& model : models)
    if (model.look == BoxLook::TimeColorOverlay) Collect(model, frustum, {}, false, scratch_);
  if (!scratch_.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through boxes write no depth, so they do not block one another.
    glDepthMask(GL_FALSE);
    // An overlay lies on the same surfaces as another model, so equal depth has to pass; the
    // offset pulls it slightly nearer to stop the two from flickering.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    DrawInstances(scratch_, kModeOverlay, 0.0f);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Draw sets no depth function for its solid pass, so GL_LESS has to be back before the next
    // call.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawn += static_cast<int>(scratch_.size());
  }
  glBindVertexArray(0);
  // Counts the boxes left after culling in the solid and overlay passes; outline redraws are not
  // included.
  return drawn;
}

}  // namespace Platform::Sdl
