/*
 * Gives each kind of item a fixed number, so reordering the names changes no value.
 */
#pragma once
#include <cstdint>

namespace Ombrel::Controller {

enum class Item_type : int32_t { LockGate = 0, Item = 1, Fashion = 2, UnlockFloor = 3, Shield = 4, Defensive = 5 };

}  // namespace Ombrel::Controller
