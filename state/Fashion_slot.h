#pragma once
// Attach points of a character model. Not the same numbering as Fashion_type (10 is Model here, Boots there).
#include <cstdint>

namespace Ombrel::Data {

enum class Fashion_slot : int32_t {
  Hat = 0,
  Face = 1,
  Hair = 2,
  Pant = 3,
  Shirt = 4,
  Backpack = 5,
  Boot_L = 6,
  Boot_R = 7,
  Model = 10,
  Tail = 20,
};

}  // namespace Ombrel::Data
