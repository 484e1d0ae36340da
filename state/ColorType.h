#pragma once
// Bot colour grade; a merge evolves one grade up and Rainbow is the last. Values are stored; keep them.
#include <cstdint>

namespace Ombrel::Data {

enum class ColorType : int32_t { Normal = 0, Golden = 1, Diamond = 2, Rainbow = 3 };

}  // namespace Ombrel::Data
