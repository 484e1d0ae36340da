/*
 * Turns the player's defensive item counts into toggle cells, and cell clicks back into equip
 * calls. Loading and updating both make cells through AddCell, which files them in childViews by
 * item id. A click comes back through ClickHandler to OnClickItem, while OnSetSelected goes the
 * other way and sets a toggle without notifying, so it equips nothing.
 */
#include "player/DefensiveInventoryView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/HudPlayerActions.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace Ombrel::Character {

using Item::View::DefensiveInventoryChildView;

void DefensiveInventoryView::Start() {
  LoadData();
  PlayerData* player = PlayerData::Get();
  if (player == nullptr) return;
  Platform::Handle<DefensiveInventoryView> self(this);
  // The callback holds a handle and tests it, so an update arriving after this view is gone does
  // nothing.
  player->onDefensiveUpdate = [self] {
    if (self) self->OnUpdateItem();
  };
}

DefensiveInventoryChildView::ClickHandler DefensiveInventoryView::ClickHandler() {
  Platform::Handle<DefensiveInventoryView> self(this);
  return [self](const Data::ItemDataSO* item, bool val) {
    if (self) self->OnClickItem(item, val);
  };
}

DefensiveInventoryChildView* DefensiveInventoryView::AddCell(const std::string& id, const Data::ItemDataSO* item,
                                                             int32_t count) {
  Platform::GameObject* object = Platform::Instantiate(childTemplate, transform());
  auto* cell = object == nullptr ? nullptr : object->GetComponent<DefensiveInventoryChildView>();
  if (cell == nullptr) {
    Platform::Log::Error("[DefensiveInventory] cell template '" + childTemplate.name + "' makes no cell");
    // An object without the cell component is destroyed here, or it would stay under the bar with
    // nothing tracking it.
    if (object != nullptr) Platform::Object::Destroy(object);
    return nullptr;
  }
  if (toggleGroup && cell->toggle) cell->toggle->SetGroup(toggleGroup.get());
  cell->SetData(item, count, ClickHandler());
  childViews[id] = cell;
  return cell;
}

void DefensiveInventoryView::LoadData() {
  childViews.clear();
  PlayerData* player = PlayerData::Get();
  if (player == nullptr || !player->userDefensiveData) return;
  for (const auto& [id, count] : *player->userDefensiveData) {
    if (count <= 0) continue;
    const Data::ItemDataSO* item = GameData::GetItemDataById(id);
    if (item == nullptr) continue;
    AddCell(id, item, count);
  }
}

// A kind seen for the first time gets its cell even at 0 (hidden then), so a later purchase finds it in place.
void DefensiveInventoryView::OnUpdateItem() {
  PlayerData* player = PlayerData::Get();
  if (player == nullptr || !player->userDefensiveData) return;
  for (const auto& [id, count] : *player->userDefensiveData) {
    // The definition may be null: a known cell still gets it, since SetData then hides the cell,
    // but no new cell is made for it.
    const Data::ItemDataSO* item = GameData::GetItemDataById(id);
    auto known = childViews.find(id);
    // A recorded cell may have been destroyed; its handle then tests false, and AddCell puts a new
    // cell under the same id.
    if (known != childViews.end() && known->second) {
      known->second->SetData(item, count, ClickHandler());
      continue;
    }
    if (item != nullptr) AddCell(id, item, count);
  }
}

void DefensiveInventoryView::OnClickItem(const Data::ItemDataSO* dt, bool val) {
  Platform::Log::Info("onclick select " + (dt != nullptr ? dt->GetId() : std::string()));
  if (val) {
    Controller::HudPlayerActions::EquipItem(dt);
    return;
  }
  // When the toggle group moves from one cell to another, the old cell's off event can find the
  // new one already on. Returning then keeps the melee weapon from replacing the item just chosen.
  for (const auto& [id, cell] : childViews)
    if (cell && cell->IsOn()) return;
  Controller::HudPlayerActions::EquipMeleeWeapon();
}

void DefensiveInventoryView::OnSetSelected(const std::string& id, bool selected) {
  Platform::Log::Info("OnSetSelected " + id);
  auto known = childViews.find(id);
  if (known != childViews.end() && known->second) known->second->SetSelected(selected);
}

}  // namespace Ombrel::Character
