#pragma once
// Item kind, the key of the equipped-item map. Written to the save as its number.
#include <cstdint>

namespace Ombrel::Data {

enum class ItemType : int32_t { None = 0, Weapon = 1, Pet = 2, Vehicle = 3, Fashion = 4 };

}  // namespace Ombrel::Data
