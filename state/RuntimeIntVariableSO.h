#pragma once
// The gem observable: a 32-bit RuntimeVariableSO. The game never binds one.
#include <cstdint>

#include "state/RuntimeVariableSO.h"

namespace Ombrel::Data {

class RuntimeIntVariableSO : public RuntimeVariableSO<int32_t> {};

}  // namespace Ombrel::Data
