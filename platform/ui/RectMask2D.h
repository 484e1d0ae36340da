#pragma once
// Clips everything below its object to its rectangle, for drawing and for the pointer alike: an element scrolled out
// of a list's viewport is neither drawn nor hit. It does not clip the graphics on its own object. Needs a
// RectTransform on its object (a viewport); without one it clips nothing.
#include "platform/engine/Behaviour.h"

namespace Platform {

class RectMask2D : public Behaviour {};

}  // namespace Platform
