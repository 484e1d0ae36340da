#pragma once
// A weak, generational reference to an Object (or anything derived from it). Testing it after the object was freed
// is safe: it then converts to false and get() returns nullptr. Copy it freely; it is two integers.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/engine/CachedCast.h"
#include "platform/engine/Object.h"

namespace Platform {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (object == nullptr) return;
    index_ = object->handleIndex();
    generation_ = object->handleGeneration();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const {
    Object* o = ObjectRegistry::Resolve(index_, generation_);
    return o == nullptr ? nullptr : static_cast<T*>(o);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Alive and not marked for destruction this frame.
  bool IsUsable() const {
    T* o = get();
    return o != nullptr && !o->IsDestroying();
  }
  void Reset() { *this = Handle(); }

  template <class U>
  Handle<U> As() const {
    return Handle<U>(CachedCast<U>(get()));
  }

  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  uint64_t Key() const { return (uint64_t(generation_) << 32) | index_; }

 private:
  uint32_t index_ = UINT32_MAX;
  uint32_t generation_ = 0;
};

}  // namespace Platform

template <class T>
struct std::hash<Platform::Handle<T>> {
  size_t operator()(const Platform::Handle<T>& h) const noexcept { return std::hash<uint64_t>()(h.Key()); }
};
