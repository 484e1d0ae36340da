/*
 * Draws a FrameScene with the chunk, box and sprite drawers, either over the whole window or into
 * a rectangle of it. Each method sets the depth, culling and blend state it needs before drawing,
 * as other drawing in the same context may have changed it, and switches depth testing and culling
 * off at the end.
 */
#include "platform/backend/sdl/Renderer.h"

#include "platform/backend/sdl/Gl.h"

namespace Platform::Sdl {

Renderer::Stats Renderer::DrawWorld(const FrameScene& scene, int widthPx, int heightPx, float timeSeconds) {
  Stats stats;
  glViewport(0, 0, widthPx, heightPx);
  const Color& sky = scene.lighting.skyColour;
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  // glClear obeys the write masks, so a depth mask left off by earlier drawing would keep the
  // previous frame's depths.
  glStencilMask(0xFF);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The test follows the clear so that a scene without a camera still shows its sky colour. It
  // also keeps a zero height out of the aspect division.
  if (!scene.drawWorld || widthPx <= 0 || heightPx <= 0) return stats;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);

  float aspect = static_cast<float>(widthPx) / static_cast<float>(heightPx);
  Matrix4x4 viewProjection = scene.camera.ViewProjection(aspect);
  if (scene.drawChunks) stats.chunks = chunks_.Draw(viewProjection, scene.camera.position, scene.lighting);
  stats.boxes = boxes_.Draw(scene.models, viewProjection, scene.camera.position, scene.lighting, timeSeconds);
  stats.sprites = sprites_.Draw(scene.particles, viewProjection, scene.camera.rotation);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return stats;
}

void Renderer::DrawView(const FrameScene& view, int x, int y, int widthPx, int heightPx, float timeSeconds) {
  if (widthPx <= 0 || heightPx <= 0) return;
  glViewport(x, y, widthPx, heightPx);
  // glClear ignores the viewport but obeys the scissor box; without it, clearing for this view
  // would wipe the whole frame drawn so far.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, widthPx, heightPx);
  const Color& sky = view.lighting.skyColour;
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);

  float aspect = static_cast<float>(widthPx) / static_cast<float>(heightPx);
  Matrix4x4 viewProjection = view.camera.ViewProjection(aspect);
  if (view.drawChunks) chunks_.Draw(viewProjection, view.camera.position, view.lighting);
  boxes_.Draw(view.models, viewProjection, view.camera.position, view.lighting, timeSeconds);
  sprites_.Draw(view.particles, viewProjection, view.camera.rotation);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Left on, the scissor would confine later drawing, including the next DrawWorld's clear, to
  // this rectangle.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Platform::Sdl
