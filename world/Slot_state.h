#pragma once
#include <cstdint>

namespace Ombrel::Building {

// Lock and LockGate are declared and never entered.
enum class Slot_state : int32_t {
  Free = 0,      // empty, can be reserved
  WaitBot = 1,   // reserved: a claimed bot is walking here
  Incoming = 2,  // occupied and earning
  Stealing = 3,  // its bot is being carried away
  Lock = 4,
  Merging = 5,   // its bot takes part in a merge
  LockGate = 10,
};

}  // namespace Ombrel::Building
