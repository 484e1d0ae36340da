#pragma once
// Kind of a fashion piece, the key of the profile's equipped-fashion map. Saved as its number; a number without a
// name (7, say) stays that number and compares as such.
#include <cstdint>

namespace Ombrel {

enum class Fashion_type : int32_t { Hat = 0, Face = 1, Hair = 2, Trouser = 3, Shirt = 4, Backpack = 5, Boots = 10 };

}  // namespace Ombrel
