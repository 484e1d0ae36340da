#pragma once
// One piece a model is dressed with when it starts: the attach point it goes to and the template it is made from.
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "player/AttachFashion.h"

namespace Ombrel::Fashion {

struct FashionInfo {
  Platform::Handle<AttachFashion> fashionSlot;
  Platform::Template fashion;
};

}  // namespace Ombrel::Fashion
