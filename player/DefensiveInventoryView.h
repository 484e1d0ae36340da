#pragma once
// The bar of owned defensive items (traps and turrets): one cell per item kind, made from the cell template under
// this object the first time the kind shows up with a definition, then only refilled, shown or hidden, never
// destroyed. At its first frame it fills itself and takes the player state's defensive-update notification.
// Switching a cell on puts its item in the player's hand; switching the last one off gives the saved weapon back.
// Main thread only.
#include <map>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/ui/ToggleGroup.h"
#include "player/DefensiveInventoryChildView.h"

namespace Ombrel::Character {

class DefensiveInventoryView : public Platform::Behaviour {
 public:
  Platform::Template childTemplate;
  Platform::Handle<Platform::ToggleGroup> toggleGroup;  // when set, new cells join it and exclude each other
  std::map<std::string, Platform::Handle<Item::View::DefensiveInventoryChildView>> childViews;

  void LoadData();
  void OnUpdateItem();
  void OnClickItem(const Data::ItemDataSO* dt, bool val);
  void OnSetSelected(const std::string& id, bool selected);

  void Start() override;

 private:
  Item::View::DefensiveInventoryChildView* AddCell(const std::string& id, const Data::ItemDataSO* item, int32_t count);
  Item::View::DefensiveInventoryChildView::ClickHandler ClickHandler();
};

}  // namespace Ombrel::Character
