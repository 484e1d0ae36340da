#pragma once
// The coin observable: a 64-bit RuntimeVariableSO.
#include <cstdint>

#include "state/RuntimeVariableSO.h"

namespace Ombrel::Data {

class RuntimeLongVariableSO : public RuntimeVariableSO<int64_t> {};

}  // namespace Ombrel::Data
