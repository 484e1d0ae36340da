#pragma once
// A weak reference to a tween: an id looked up in the running engine's tween system. It is safe to keep and to use
// after the tween ended, was killed or the engine stopped: it then converts to false, IsActive() answers false and
// `->` reaches an inert tween on which every call does nothing, so `handle->Kill()` or `handle->OnComplete(f)` on a
// finished tween is harmless. Copy it freely.
#include <cstdint>
#include <type_traits>

namespace Platform {

class Tween;
class Sequence;

// The live tween with this id in the current engine, or nullptr (ended, killed, unknown, or no engine).
Tween* FindLiveTween(uint64_t id);

template <class T>
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(uint64_t id) : id_(id) {}
  template <class U>
  requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) TweenRef(const TweenRef<U>& other) : id_(other.id()) {}

  T* get() const { return dynamic_cast<T*>(FindLiveTween(id_)); }
  T* operator->() const {
    T* t = get();
    return t != nullptr ? t : T::Inert();
  }
  explicit operator bool() const { return get() != nullptr; }
  bool IsActive() const { return get() != nullptr; }
  void Kill(bool complete = false) const {
    if (T* t = get()) t->Kill(complete);
  }
  void Reset() { id_ = 0; }
  uint64_t id() const { return id_; }
  bool operator==(const TweenRef&) const = default;

 private:
  uint64_t id_ = 0;
};

using TweenHandle = TweenRef<Tween>;
using SequenceHandle = TweenRef<Sequence>;

}  // namespace Platform
