#pragma once
// One item: weapon, trap or turret, pet, vehicle or character model.
#include <cstdint>
#include <vector>

#include "platform/engine/Template.h"
#include "state/AssetRef.h"
#include "state/DataBonus.h"
#include "state/ItemID.h"
#include "state/ItemType.h"

namespace Ombrel::Data {

class ItemDataSO : public ItemID {
 public:
  ItemType itemType = ItemType::None;
  SpriteRef icon;
  Platform::Template itemTemplate;
  int32_t numberAds = 0;  // rewarded ads to watch before the item unlocks
  std::vector<DataBonus> bonus;
  bool showInPopup = true;  // listed in the item popup and handed to rivals at random
};

}  // namespace Ombrel::Data
