#pragma once
#include <cstdint>

namespace Ombrel::Character {

// The player's action state. Idle is free; attacks, defensive set-up and stealing need it.
enum class Character_Action : int32_t {
  Idle = 0,
  Stealing = 1,   // carrying a bot taken from a rival's slot
  Attacking = 2,  // a melee swing is running
  Falling = 10,   // knocked down: no walking or turning, further hits ignored
};

}  // namespace Ombrel::Character
