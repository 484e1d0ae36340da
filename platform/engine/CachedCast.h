#pragma once
// dynamic_cast with a memory: the answer for one most-derived type never changes, so each target type keeps, per
// dynamic type it has met, the pointer offset to apply (or "not convertible"). After the first meeting a cast costs a
// typeid and a hash lookup instead of a walk of the class hierarchy that compares type names. Results are exactly
// those of dynamic_cast. The table is per thread, so casting from any thread is safe.
#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Platform {

template <class T, class Base>
T* CachedCast(Base* object) {
  static_assert(std::is_polymorphic_v<Base>, "CachedCast needs a polymorphic base");
  if (object == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<T, Base>) {
    return static_cast<T*>(object);
  } else {
    constexpr std::ptrdiff_t kNotConvertible = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* dynamicType = &typeid(*object);
    char* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<Base>*>(object));
    if (auto known = offsets.find(dynamicType); known != offsets.end()) {
      return known->second == kNotConvertible ? nullptr : reinterpret_cast<T*>(bytes + known->second);
    }
    T* cast = dynamic_cast<T*>(object);
    offsets.emplace(dynamicType, cast == nullptr ? kNotConvertible
                                                 : reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - bytes);
    return cast;
  }
}

}  // namespace Platform
