#pragma once
// The device tier chosen at start.
#include <cstdint>

namespace Ombrel::Helper {

enum class QualityDevice : int32_t { None = 0, Low = 1, Balance = 2, High = 3 };

}  // namespace Ombrel::Helper
