#pragma once
// A row of the bot effects registry: the effect template for one rarity.
#include "platform/engine/Template.h"
#include "state/RarityType.h"

namespace Ombrel {

struct RarityEffect {
  Data::RarityType rarityType = Data::RarityType::Common;
  Platform::Template effect;
};

}  // namespace Ombrel
