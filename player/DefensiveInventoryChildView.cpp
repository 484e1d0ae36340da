#include "player/DefensiveInventoryChildView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/SpriteAtlas.h"

namespace Ombrel::Item::View {

void DefensiveInventoryChildView::Start() {
  if (!toggle) return;
  Platform::Handle<DefensiveInventoryChildView> self(this);
  toggle->onValueChanged.Add([self](bool value) {
    if (self) self->OnClick(value);
  });
}

void DefensiveInventoryChildView::OnClick(bool val) {
  if (onClickItem) onClickItem(data, val);
}

// Old saves can hold counts below 0; such a cell is as empty as one at 0, so its toggle cannot equip an item the
// player does not own.
void DefensiveInventoryChildView::SetData(const Data::ItemDataSO* item, int32_t count, ClickHandler onClick) {
  if (count <= 0 || item == nullptr) {
    gameObject()->SetActive(false);
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    return;
  }
  data = item;
  onClickItem = std::move(onClick);
  if (imgIcon) imgIcon->SetSprite(item->icon.empty() ? nullptr : Platform::SpriteAtlas::Find(item->icon.name));
  if (countText) countText->SetText("x" + std::to_string(count));
  gameObject()->SetActive(true);
}

void DefensiveInventoryChildView::SetSelected(bool selected) {
  Platform::Log::Info(std::string("SetSelected ") + (selected ? "True" : "False"));
  if (toggle) toggle->SetIsOnWithoutNotify(selected);
}

}  // namespace Ombrel::Item::View
