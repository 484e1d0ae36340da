#pragma once
// Kind of an item bonus and of a bonus icon.
#include <cstdint>

namespace Ombrel::Data {

enum class TypeBonus : int32_t { None = 0, Speed = 1, Income = 2 };

}  // namespace Ombrel::Data
