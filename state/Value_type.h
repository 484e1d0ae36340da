#pragma once
// What an observable currency value counts; informative only.
#include <cstdint>

namespace Ombrel::Data {

enum class Value_type : int32_t { None = 0, Coin = 1, Gem = 2 };

}  // namespace Ombrel::Data
