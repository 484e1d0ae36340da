#pragma once
// Profile gender; saved as its number.
#include <cstdint>

namespace Ombrel {

enum class Gender_type : int32_t { Male = 0, Female = 1, None = 9 };

}  // namespace Ombrel
