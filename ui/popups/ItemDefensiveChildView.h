#pragma once
// One row of the defensive-item shop: name, price, stock ("x{0} in stock", red at 0, green above), background, icon
// and rarity badge, the coin button and the ad button. Stock lives in the row for the run and starts at 0. The coin
// button is interactable exactly while the row has stock and the player has the price; the shop refreshes every row
// at each opening and purchase so the button follows coins spent or earned elsewhere.
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popups/ItemDefensiveData.h"

namespace Ombrel::Popup::Item {

class ItemDefensiveChildView : public Platform::Behaviour {
 public:
  using BuyAction = std::function<void(ItemDefensiveChildView*, bool)>;

  Platform::Handle<Platform::Text> txtName;
  Platform::Handle<Platform::Text> txtCost;
  Platform::Handle<Platform::Text> txtInStock;
  Platform::Handle<Platform::Image> imgBg;
  Platform::Handle<Platform::Image> imgIcon;
  Platform::Handle<Platform::Image> imgRarity;
  Platform::Handle<Platform::Button> btnBuy;
  ItemDefensiveData data;
  int32_t inStock = 0;
  BuyAction onBuyAction;

  void SetData(const ItemDefensiveData& rowData, Platform::SpriteRef spriteRarity, BuyAction buyAction);
  // One roll: true when the row gained stock.
  bool RestockItem();
  void ForceRestockEpic();
  void OnClickBuy();
  void OnClickBuyReward();
  void UpdateTxtStock();
  void BuyItem();
  void UpdateTxtRarity(Platform::SpriteRef sprite);
  const ItemDefensiveData& GetData() const { return data; }

  static std::string StockText(int32_t stock);
};

}  // namespace Ombrel::Popup::Item
