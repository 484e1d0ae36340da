#pragma once
// One cell of the defensive bar: an item kind's icon, "x" and its count, and a toggle that puts the item in the
// player's hand. A cell with nothing to show (no definition, or a count of 0 or less) hides and switches its toggle
// off without telling anyone. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/ItemDataSO.h"

namespace Ombrel::Item::View {

class DefensiveInventoryChildView : public Platform::Behaviour {
 public:
  using ClickHandler = std::function<void(const Data::ItemDataSO*, bool)>;

  Platform::Handle<Platform::Image> imgIcon;
  Platform::Handle<Platform::Text> countText;
  Platform::Handle<Platform::Toggle> toggle;
  ClickHandler onClickItem;
  const Data::ItemDataSO* data = nullptr;

  void SetData(const Data::ItemDataSO* item, int32_t count, ClickHandler onClick);
  void SetSelected(bool selected);
  void OnClick(bool val);
  bool IsOn() const { return toggle && toggle->isOn(); }

  void Start() override;
};

}  // namespace Ombrel::Item::View
