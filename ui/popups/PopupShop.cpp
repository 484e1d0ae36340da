/*
 * Runs the shop's stock, countdown and purchases over one shared list of rows. Init fills
 * lstItemDefensive, and the other methods walk it and skip rows that are gone. Opening, the
 * countdown in Update and a watched ad all run their rounds through RestockItemDefensive. A click
 * on a row returns through the callback given in Init to OnClickBuyItem, which settles the payment
 * and then refreshes the rows.
 */
#include "ui/popups/PopupShop.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "state/IRewardAds.h"
#include "state/PlayerData.h"
#include "ui/IPopupPlayer.h"
#include "ui/UiConstants.h"
#include "ui/popups/RaritySprites.h"

namespace Ombrel::Popup {

using Data::RarityType;
using Platform::Handle;

namespace {
// A larger amount than any shop would give; keeps the roll's upper end clear of the integer limit.
constexpr int32_t kMaxRestockAmount = 9999;
}  // namespace

ItemDefensiveData::Range PopupShop::CheckedRange(const ItemDefensiveData& row) {
  ItemDefensiveData::Range range = row.amountRestock;
  // The ends are swapped before they are clamped: (5, -2) becomes (-2, 5) and then (0, 5). An end
  // above kMaxRestockAmount comes down to it, so (3, 20000) is read as (3, 9999).
  if (range.x > range.y) std::swap(range.x, range.y);
  range.x = std::clamp(range.x, 0, kMaxRestockAmount);
  range.y = std::clamp(range.y, 0, kMaxRestockAmount);
  if (range.x != row.amountRestock.x || range.y != row.amountRestock.y)
    Platform::Log::Warning("PopupShop: the restock range (" + std::to_string(row.amountRestock.x) + ", " +
                           std::to_string(row.amountRestock.y) + ") of '" + row.idItem + "' is read as (" +
                           std::to_string(range.x) + ", " + std::to_string(range.y) + ")");
  return range;
}

void PopupShop::ShowPopup(float timeRestock, int restockCount) {
  Show(false);
  // Init comes before the rounds because a round walks the rows that Init creates. On a first
  // opening with restockCount 3 the new rows get three rounds, with 0 none.
  Init();
  timerRestock = timeRestock;
  for (int i = 0; i < restockCount; ++i) RestockItemDefensive(true);
  RefreshRows();
  UI::IPopupPlayer::Current().OnSetShieldOn(UI::Tuning::kShopShieldWhileOpen, false);
}

void PopupShop::Hide(bool instance) {
  UI::UIPopup::Hide(instance);
  UI::IPopupPlayer::Current().OnSetShieldOn(UI::Tuning::kShopShieldAfterClose, true);
}

void PopupShop::Init() {
  if (inited) return;
  inited = true;
  lstItemDefensive.clear();
  Handle<PopupShop> self(this);
  for (ItemDefensiveData row : itemDefensiveData) {
    row.amountRestock = CheckedRange(row);
    Platform::GameObject* object = Platform::Instantiate(rowTemplate, container.get());
    if (object == nullptr) return;
    auto* view = object->GetComponent<Row>();
    if (view == nullptr) {
      Platform::Object::Destroy(object);
      continue;
    }
    view->SetData(row, UI::RaritySprites::GetSpriteByRarity(row.rarityType, raritySprites, "PopupShop raritySprites"),
                  [self](Row* clicked, bool reward) { if (self) self->OnClickBuyItem(clicked, reward); });
    lstItemDefensive.emplace_back(view);
  }
}

void PopupShop::RestockItemDefensive(bool restockReward) {
  if (!restockReward) return;
  bool epicRestocked = false;
  for (const auto& row : lstItemDefensive) {
    if (!row) continue;
    // The roll is made before the flag is combined, so a row still gets its turn after an Epic row
    // has gained.
    const bool gained = row->RestockItem();
    epicRestocked = epicRestocked || (gained && row->data.rarityType == RarityType::Epic);
  }
  if (epicRestocked || !enbleRestockEpic) return;
  std::vector<Row*> candidates;
  for (const auto& row : lstItemDefensive)
    if (row && row->data.rarityType > RarityType::Rare) candidates.push_back(row.get());
  if (candidates.empty()) return;
  candidates[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(candidates.size())))]
      ->ForceRestockEpic();
}

void PopupShop::Update() {
  if (timerRestock <= 0.0f) return;
  timerRestock -= Platform::Time::deltaTime();
  UpdateTimeRestock();
  if (timerRestock > 0.0f) return;
  // The timer restarts from the full interval and drops the overshoot: with 0.01 s left, a frame
  // of 0.03 s takes it to -0.02, the text shows 0 and one round runs.
  timerRestock = timeRequireRestock;
  RestockItemDefensive(true);
}

void PopupShop::UpdateTimeRestock() {
  if (txtTimeRestock)
    txtTimeRestock->SetText(Utils::GameUtils::FormatTimeSecond(std::max(0.0f, timerRestock), false));
}

void PopupShop::OnClickBuyItem(Row* view, bool reward) {
  PlayerData* player = PlayerData::Get();
  if (view == nullptr || player == nullptr) return;
  const Data::ItemDataSO* item = GameData::GetItemDataById(view->data.idItem);
  if (item == nullptr) return;
  if (reward) {
    player->AddItemDefensive(item);
  } else {
    // The button may be stale (coins spent elsewhere, or the last unit just sold): check both again.
    if (player->user_coin < view->data.priceItem || view->inStock <= 0) return;
    // Coins and stock are touched only after both checks, so a refused click costs nothing: with
    // 30 coins and a price of 50 the method has already returned.
    player->OnAddCoin(-view->data.priceItem, false);
    player->AddItemDefensive(item);
    view->BuyItem();
  }
  RefreshRows();
  Platform::Log::Info("onclick item");
}

void PopupShop::OnClickReward() {
  // The callback may run after the popup is gone; the handle then tests false and no round is run.
  Handle<PopupShop> self(this);
  IRewardAds::Current().ShowRewardAds([self](bool rewarded) {
    if (!rewarded || !self) return;
    self->RestockItemDefensive(true);
    self->RefreshRows();
  });
}

void PopupShop::RefreshRows() {
  for (const auto& row : lstItemDefensive)
    if (row) row->UpdateTxtStock();
}

}  // namespace Ombrel::Popup
