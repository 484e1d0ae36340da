/*
 * Selects a sprung trap's effect; None still spends a use.
 */
#pragma once
#include <cstdint>

namespace Ombrel::Item {

enum class TrapAction : int32_t { None = 0, Attack = 1, AutoLock = 2 };

}  // namespace Ombrel::Item
