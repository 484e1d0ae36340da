#pragma once
// dynamic_cast with a memory: the answer for one most-derived type never changes, so each target type keeps, per
// dynamic type it has met, the pointer offset to apply (or "not convertible"). After the first meeting a cast costs a
// typeid and a probe of a small open-addressed table instead of a walk of the class hierarchy that compares type
// names. Results are exactly those of dynamic_cast. The table is per thread, so casting from any thread is safe.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform {

namespace cached_cast_detail {

inline constexpr std::ptrdiff_t kNotConvertible = std::numeric_limits<std::ptrdiff_t>::min();

// Linear probing keyed by the type_info address; it never shrinks (the program has a fixed set of types).
class OffsetTable {
 public:
  // The slot holding `type`, or the empty slot where it belongs.
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  Slot& Find(const std::type_info* type) {
    if (slots_.empty()) slots_.resize(16);
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(type) & mask;; i = (i + 1) & mask)
      if (slots_[i].type == type || slots_[i].type == nullptr) return slots_[i];
  }
  void Insert(const std::type_info* type, std::ptrdiff_t offset) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Slot& s = Find(type);
    if (s.type == nullptr) ++used_;
    s = {type, offset};
  }

 private:
  static size_t Hash(const std::type_info* type) {
    auto v = reinterpret_cast<std::uintptr_t>(type);
    return static_cast<size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 20);
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    for (const Slot& s : old)
      if (s.type != nullptr) Find(s.type) = s;
  }
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

}  // namespace cached_cast_detail

template <class T, class Base>
T* CachedCast(Base* object) {
  static_assert(std::is_polymorphic_v<Base>, "CachedCast needs a polymorphic base");
  if (object == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<T, Base>) {
    return static_cast<T*>(object);
  } else {
    using cached_cast_detail::kNotConvertible;
    thread_local cached_cast_detail::OffsetTable offsets;
    const std::type_info* dynamicType = &typeid(*object);
    char* bytes = reinterpret_cast<char*>(const_cast<std::remove_cv_t<Base>*>(object));
    if (auto& known = offsets.Find(dynamicType); known.type != nullptr) {
      return known.offset == kNotConvertible ? nullptr : reinterpret_cast<T*>(bytes + known.offset);
    }
    T* cast = dynamic_cast<T*>(object);
    offsets.Insert(dynamicType, cast == nullptr ? kNotConvertible
                                                : reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - bytes);
    return cast;
  }
}

}  // namespace Platform
