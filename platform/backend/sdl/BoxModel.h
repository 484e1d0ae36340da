#pragma once
// A model drawn as coloured boxes: each box is a unit cube (-0.5..0.5 on every axis) placed in the world by its
// matrix (a bone's pose times the box's own offset and size). The look says which shader draws it; the outline is
// the highlight drawn around the whole model's silhouette.
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Matrix4x4.h"

namespace Platform::Sdl {

enum class BoxLook {
  Standard,          // lit, opaque
  Unlit,             // opaque, the box colour as it is
  TimeColorOverlay,  // a see-through colour band cycling over time, drawn over the same boxes of another model
};

struct ModelBox {
  Matrix4x4 transform;
  Color colour = Color::white();
};

struct BoxModel {
  std::vector<ModelBox> boxes;
  BoxLook look = BoxLook::Standard;
  bool outline = false;
  Color outlineColour{1.0f, 0.85f, 0.1f, 1.0f};
  float outlineWidth = 0.06f;  // world units added around each box
};

}  // namespace Platform::Sdl
