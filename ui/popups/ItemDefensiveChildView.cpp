/*
 * Shows one shop row and keeps its stock. Rolls and forced restocks raise the stock, BuyItem
 * lowers it, and each change ends in UpdateTxtStock so that the label and the coin button agree
 * with it. A click changes no stock here: it is handed to the buy action with a flag that is true
 * when an ad paid.
 */
#include "ui/popups/ItemDefensiveChildView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "state/GameUtils.h"
#include "state/IRewardAds.h"
#include "state/PlayerData.h"
#include "ui/UiConstants.h"

namespace Ombrel::Popup::Item {

using Platform::Color;
using Platform::Handle;

std::string ItemDefensiveChildView::StockText(int32_t stock) { return "x" + std::to_string(stock) + " in stock"; }

void ItemDefensiveChildView::SetData(const ItemDefensiveData& rowData, Platform::SpriteRef spriteRarity,
                                     BuyAction buyAction) {
  gameObject()->SetActive(true);
  // Stored before UpdateTxtStock, which reads the price from it. The stock is not reset, so
  // filling a row again keeps its units.
  data = rowData;
  if (txtName) txtName->SetText(data.nameItem);
  if (txtCost) txtCost->SetText(Utils::GameUtils::ConvertCurrencyToString(data.priceItem));
  if (imgBg) imgBg->SetSprite(data.bg);
  if (imgIcon) imgIcon->SetSprite(data.icon);
  UpdateTxtStock();
  UpdateTxtRarity(std::move(spriteRarity));
  onBuyAction = std::move(buyAction);
}

bool ItemDefensiveChildView::RestockItem() {
  const int roll = Platform::Random::Range(0, UI::Tuning::kShopRollRange);
  if (data.rateRestock < static_cast<float>(roll)) return false;
  // The upper bound of Range is exclusive, hence the + 1: amounts 1 to 3 call Range(1, 4). A range
  // of 0 to 0 yields 0 and counts as no restock.
  const int amount = Platform::Random::Range(data.amountRestock.x, data.amountRestock.y + 1);
  if (amount <= 0) return false;
  inStock += amount;
  UpdateTxtStock();
  return true;
}

void ItemDefensiveChildView::ForceRestockEpic() {
  // Relies on RarityType being declared in rising order; Rare and anything below it gain nothing.
  if (data.rarityType <= Data::RarityType::Rare) return;
  inStock += 1;
  UpdateTxtStock();
}

void ItemDefensiveChildView::OnClickBuy() {
  Platform::Log::Info("OnClickBuy");
  if (onBuyAction) onBuyAction(this, false);
}

void ItemDefensiveChildView::OnClickBuyReward() {
  Platform::Log::Info("OnClickBuyReward");
  Handle<ItemDefensiveChildView> self(this);
  IRewardAds::Current().ShowRewardAds([self](bool rewarded) {
    if (rewarded && self && self->onBuyAction) self->onBuyAction(self.get(), true);
  });
}

void ItemDefensiveChildView::UpdateTxtStock() {
  if (txtInStock) {
    txtInStock->SetText(StockText(inStock));
    txtInStock->SetColor(inStock <= 0 ? Color{1.0f, 0.0f, 0.0f, 1.0f} : Color{0.0f, 1.0f, 0.0f, 1.0f});
  }
  const PlayerData* player = PlayerData::Get();
  if (btnBuy) btnBuy->SetInteractable(inStock > 0 && player != nullptr && player->user_coin >= data.priceItem);
}

void ItemDefensiveChildView::BuyItem() {
  // Does not check for zero, so the caller must have stock to take. Going from 1 to 0 turns the
  // label red and disables the coin button.
  inStock -= 1;
  UpdateTxtStock();
}

void ItemDefensiveChildView::UpdateTxtRarity(Platform::SpriteRef sprite) {
  if (imgRarity) imgRarity->SetSprite(std::move(sprite));
}

}  // namespace Ombrel::Popup::Item
