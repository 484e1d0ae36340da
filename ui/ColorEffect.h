#pragma once
// A row of the bot effects registry: the effect template for one colour grade.
#include "platform/engine/Template.h"
#include "state/ColorType.h"

namespace Ombrel {

struct ColorEffect {
  Data::ColorType colorType = Data::ColorType::Normal;
  Platform::Template effect;
};

}  // namespace Ombrel
