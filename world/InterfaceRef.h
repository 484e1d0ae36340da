#pragma once
// A weak reference to a component known only by an interface it implements (IBotLabel, IColorOverlay ...): it holds a
// handle to the component and answers nullptr once the component is gone, like any handle.
#include "platform/engine/CachedCast.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace Ombrel {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  explicit InterfaceRef(I* target) : object_(dynamic_cast<Platform::Object*>(target)) {}
  I* get() const { return Platform::CachedCast<I>(object_.get()); }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Platform::Handle<Platform::Object> object_;
};

}  // namespace Ombrel
