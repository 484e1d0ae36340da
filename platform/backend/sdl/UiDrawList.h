#pragma once
// The 2D layer of a frame as plain commands, drawn in order over the world: textured or plain quads (any four
// corners, so rotated and scaled rects work), convex polygons (radial fills), text boxes whose characters carry their
// own colours, characters placed one by one in their own squares, and clip rectangles (nested clips intersect).
// Coordinates are screen pixels with the origin at the TOP left, y down (the picture's own rows). Colours are final:
// canvas-group alpha is already multiplied in.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Platform::Sdl {

struct UiQuad {
  Vector2 corners[4];  // top-left, top-right, bottom-right, bottom-left of the image
  Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Color colour = Color::white();
  uint32_t texture = 0;  // 0: plain colour; otherwise a texture made by UiPainter::CreateTexture
};

struct UiPolygon {
  std::vector<Vector2> points;  // convex, either winding
  Color colour = Color::white();
  uint32_t texture = 0;      // 0: plain colour
  std::vector<Vector2> uvs;  // one per point when textured
};

// Characters placed one by one (a label laid out by the UI tree), each by the screen corners of its em square: the
// square one font size wide and tall whose top left is the pen at the top of the character's line. The font's glyph
// is drawn inside that square where it sits in the font, so a label seen at a slant or in perspective keeps its shape.
struct UiGlyph {
  Vector2 corners[4];  // top-left, top-right, bottom-right, bottom-left of the em square
  Color colour = Color::white();
  char32_t character = 0;
};
struct UiGlyphs {
  std::vector<UiGlyph> glyphs;
};

struct UiGlyphRun {
  std::string text;  // UTF-8
  Color colour = Color::white();
};

enum class UiAlign { Start, Center, End };

struct UiText {
  Vector2 boxMin;
  Vector2 boxMax;
  float fontSize = 24.0f;  // pixels
  UiAlign horizontal = UiAlign::Start;
  UiAlign vertical = UiAlign::Start;
  bool wrap = true;  // break lines at spaces to fit the box's width
  std::vector<UiGlyphRun> runs;
};

struct UiClipPush {
  Vector2 min;
  Vector2 max;
};
struct UiClipPop {};

// The view of a camera drawn into a screen box (a CameraImage): `view` indexes FrameScene::cameraViews.
struct UiCameraView {
  Vector2 min;
  Vector2 max;
  const void* camera = nullptr;  // the Camera, matched to its view by the window
  size_t view = 0;
};

using UiCommand = std::variant<UiQuad, UiPolygon, UiText, UiGlyphs, UiClipPush, UiClipPop, UiCameraView>;

class UiDrawList {
 public:
  void Add(UiCommand command) { commands_.push_back(std::move(command)); }
  void AddRect(Vector2 min, Vector2 max, Color colour, uint32_t texture = 0);
  void AddText(Vector2 boxMin, Vector2 boxMax, const std::string& text, Color colour, float fontSize,
               UiAlign horizontal = UiAlign::Start, UiAlign vertical = UiAlign::Start);
  void PushClip(Vector2 min, Vector2 max) { commands_.push_back(UiClipPush{min, max}); }
  void PopClip() { commands_.push_back(UiClipPop{}); }
  void Clear() { commands_.clear(); }

  const std::vector<UiCommand>& commands() const { return commands_; }
  std::vector<UiCommand>& commands() { return commands_; }
  bool empty() const { return commands_.empty(); }

 private:
  std::vector<UiCommand> commands_;
};

}  // namespace Platform::Sdl
