#pragma once
// A group of player slots holding the same bot definition, as the merge button shows it.
#include <vector>

#include "platform/engine/Handle.h"

namespace Ombrel::Building {

class SlotController;

class SlotMerge {
 public:
  std::vector<Platform::Handle<SlotController>> slotSameData;
};

}  // namespace Ombrel::Building
