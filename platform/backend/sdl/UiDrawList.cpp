/*
 * Builds quads and single-run text boxes from plain arguments and appends them to the command
 * vector, whose order is the drawing order.
 */
#include "platform/backend/sdl/UiDrawList.h"

namespace Platform::Sdl {

void UiDrawList::AddRect(Vector2 min, Vector2 max, Color colour, uint32_t texture) {
  UiQuad q;
  q.corners[0] = min;
  q.corners[1] = {max.x, min.y};
  q.corners[2] = max;
  q.corners[3] = {min.x, max.y};
  q.colour = colour;
  q.texture = texture;
  commands_.push_back(q);
}

void UiDrawList::AddText(Vector2 boxMin, Vector2 boxMax, const std::string& text, Color colour, float fontSize,
                         UiAlign horizontal, UiAlign vertical) {
  UiText t;
  t.boxMin = boxMin;
  t.boxMax = boxMax;
  t.fontSize = fontSize;
  t.horizontal = horizontal;
  t.vertical = vertical;
  // wrap keeps its default of true, so long text breaks at the box's width.
  t.runs.push_back({text, colour});
  commands_.push_back(std::move(t));
}

}  // namespace Platform::Sdl
