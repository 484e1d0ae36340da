#pragma once
#include "state/TypeBonus.h"

namespace Ombrel::Data {

// One bonus of an item: its kind and amount.
struct DataBonus {
  TypeBonus type = TypeBonus::None;
  float bonus = 0.0f;
};

}  // namespace Ombrel::Data
