#pragma once
// Bot rarity. Godly has no spawn weight: the street never draws it. Values are stored; keep them.
#include <cstdint>

namespace Ombrel::Data {

enum class RarityType : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Mythic = 4, Secret = 5, Godly = 6 };

}  // namespace Ombrel::Data
