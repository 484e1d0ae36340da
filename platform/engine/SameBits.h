#pragma once
// Equal to the bit: what a cache compares its inputs by, so -0 and 0 differ and a NaN equals itself. Only for plain
// values without padding (vectors, quaternions, arrays of them).
#include <cstring>
#include <type_traits>

namespace Platform {

template <class V>
bool SameBits(const V& a, const V& b) {
  static_assert(std::is_trivially_copyable_v<V> && !std::is_pointer_v<V>, "compares a plain value's bytes");
  return std::memcmp(&a, &b, sizeof(V)) == 0;
}

}  // namespace Platform
