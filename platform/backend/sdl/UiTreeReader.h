#pragma once
// Turns the UI tree into the frame's 2D draw list: every active, enabled root canvas in draw order (world-space
// canvases first, seen through their camera or the main camera; then overlays), and inside each the graphics as
// Canvas::Walk visits them, with canvas-group alpha and button tints multiplied in and RectMask2D clips applied:
//  - an Image draws its sprite's picture (a plain rectangle without one) over its rectangle, or the convex pieces
//    of its fill; a sprite's glyph is drawn as text centred on it;
//  - a Text draws each visible character where the label laid it out, in its mesh colour (so per-character
//    colours and edited mesh colours show), sized to its line cell, as a quad in the label's own plane: a world label
//    keeps its shape seen at a slant or in perspective, and one seen from behind reads mirrored, as any sign does.
// Graphics behind a world-space canvas's camera are skipped. The labels' layout uses the font's real advances and
// line cells of kLineSpacing font sizes, which GameWindow installs in TextMetrics, so links hit where they show.
#include "platform/backend/sdl/SpriteTextures.h"
#include "platform/backend/sdl/UiDrawList.h"
#include "platform/engine/Vector3.h"

namespace Platform {
class CanvasRegistry;
}

namespace Platform::Sdl {

class UiTreeReader {
 public:
  static constexpr float kLineSpacing = 1.2f;

  explicit UiTreeReader(SpriteTextures& textures) : textures_(textures) {}
  void Read(const CanvasRegistry& registry, Vector2Int screen, UiDrawList& out);

 private:
  SpriteTextures& textures_;
};

}  // namespace Platform::Sdl
