#pragma once
#include <cstdint>

namespace Ombrel::NPC {

// The rivals' attack mode, cycled by the HUD's attack-mode button.
enum class ModeRuntime : int32_t { Normal = 0, None_Atk_Player = 1, Atk_Player = 2 };

}  // namespace Ombrel::NPC
