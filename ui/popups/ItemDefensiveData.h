#pragma once
// One row for sale in the defensive-item shop, as the scene gives it: the item a purchase adds, its look, its price,
// the inclusive range of units one successful roll adds, its rarity and its chance per round in percent.
#include <cstdint>
#include <string>

#include "platform/ui/Sprite.h"
#include "state/RarityType.h"

namespace Ombrel::Popup {

struct ItemDefensiveData {
  struct Range {
    int32_t x = 0;
    int32_t y = 0;
  };
  std::string idItem;
  Platform::SpriteRef icon;
  Platform::SpriteRef bg;
  std::string nameItem;
  int64_t priceItem = 0;
  Range amountRestock;
  Data::RarityType rarityType = Data::RarityType::Common;
  float rateRestock = 0.0f;
};

}  // namespace Ombrel::Popup
