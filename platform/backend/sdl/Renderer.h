#pragma once
// Draws the world part of a frame into the current framebuffer: clears to the sky colour, then the voxel chunks
// (kept between frames in chunks()), the box models with their outlines and overlays, and the particles. The 2D
// layer comes after, through UiPainter. Needs the GL context current for its whole life.
#include "platform/backend/sdl/BoxRenderer.h"
#include "platform/backend/sdl/ChunkRenderer.h"
#include "platform/backend/sdl/FrameScene.h"
#include "platform/backend/sdl/SpriteRenderer.h"

namespace Platform::Sdl {

class Renderer {
 public:
  struct Stats {
    ChunkRenderer::Stats chunks;
    int boxes = 0;
    int sprites = 0;
  };

  Renderer() = default;
  ChunkRenderer& chunks() { return chunks_; }
  Stats DrawWorld(const FrameScene& scene, int widthPx, int heightPx, float timeSeconds);
  // One camera's view into a box of the framebuffer (pixels, origin at the bottom left): cleared to its sky colour,
  // then its box models and particles; chunks only when the view asks for them. Leaves depth, culling and the
  // scissor test off.
  void DrawView(const FrameScene& view, int x, int y, int widthPx, int heightPx, float timeSeconds);

 private:
  ChunkRenderer chunks_;
  BoxRenderer boxes_;
  SpriteRenderer sprites_;
};

}  // namespace Platform::Sdl
