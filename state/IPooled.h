#pragma once
// A component whose object can go back to the pool: it knows the template it was made from and returns itself.
#include "platform/engine/Template.h"

namespace Ombrel {

class IPooled {
 public:
  virtual ~IPooled() = default;
  virtual const Platform::Template& TemplatePool() const = 0;
  virtual void SetTemplatePool(const Platform::Template& templatePool) = 0;
  virtual void Release() = 0;
};

}  // namespace Ombrel
