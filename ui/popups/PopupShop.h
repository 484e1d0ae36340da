#pragma once
// The defensive-item shop: a row per item for sale, each with a stock that grows in restock rounds of 160 s of game
// time. In a round every row rolls its own chance and amount; with enbleRestockEpic on, a round in which no Epic row
// gained stock gives one unit to one row of rarity Epic or better, picked at random. Opening fades the popup in,
// creates the rows once, takes the stand's time left, runs the rounds the stand counted while the shop was closed,
// refreshes every row and turns the player's shield on; closing ends the shield 0.1 s of real time later. While the
// popup's object is active its own timer runs rounds (the stand counts none meanwhile). A row is bought with coins
// (one unit of stock, only while there is some) or with a rewarded ad (stock untouched); the shop can also restock
// by an ad. Rows with a negative or reversed restock range are logged and put right when the rows are created.
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/IDefensiveShopPopup.h"
#include "ui/UIPopup.h"
#include "ui/popups/ItemDefensiveChildView.h"
#include "ui/popups/ItemDefensiveData.h"
#include "ui/UiConstants.h"

namespace Ombrel::Popup {

class PopupShop : public UI::UIPopup, public UI::IDefensiveShopPopup {
 public:
  using Row = Item::ItemDefensiveChildView;

  Platform::Template rowTemplate;
  Platform::Handle<Platform::Transform> container;
  Platform::Handle<Platform::Text> txtTimeRestock;
  float timeRequireRestock = UI::Tuning::kShopRestockSeconds;
  bool enbleRestockEpic = false;
  std::vector<ItemDefensiveData> itemDefensiveData;
  std::vector<Platform::SpriteRef> raritySprites;
  std::vector<Platform::Handle<Row>> lstItemDefensive;
  bool inited = false;
  float timerRestock = 0.0f;

  void ShowPopup(float timeRestock, int restockCount) override;
  void Hide(bool instance) override;
  void Update() override;

  void Init();
  void RestockItemDefensive(bool restockReward);
  void OnClickBuyItem(Row* view, bool reward);
  void OnClickReward();
  void UpdateTimeRestock();
  void RefreshRows();

  // A restock range with negative ends raised to 0, reversed ends swapped and both kept to a sane size; logged.
  static ItemDefensiveData::Range CheckedRange(const ItemDefensiveData& row);
};

}  // namespace Ombrel::Popup
