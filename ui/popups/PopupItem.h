#pragma once
// The items popup: tabs per item type and a card per listed item (the registry's items marked showInPopup, then every
// character model). A click on an unlocked card moves the equipped mark at once and equips the item on the player's
// character 0.1 s of real time later; a locked card asks for rewarded ads first (ItemViewUI). While the popup is
// shown the camera looks at the character's face; the close button stays off for 0.6 s of real time after each show.
// Tabs and cards are built at the popup's first frame; later shows keep the last tab and the cards.
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/tween/TweenRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "state/ItemType.h"
#include "ui/UIPopup.h"
#include "ui/popups/ButtonData.h"
#include "ui/popups/ItemViewUI.h"

namespace Ombrel::UI {

class PopupItem : public UIPopup {
 public:
  std::vector<ButtonData> listButton;
  Platform::Template itemViewTemplate;
  Platform::Handle<Platform::RectTransform> content;
  std::vector<Platform::Handle<ItemViewUI>> listItemView;
  Platform::Handle<Platform::Button> btnClose;
  Data::ItemType currenTypeItem = Data::ItemType::None;

  void Start() override;
  void Show(bool instance) override;
  void Hide(bool instance) override;

  void InitializedPopup();
  void AddListennerTabButton();
  void GenerateItemView();
  void ClickTabItem(const ButtonData& tab);
  void ClickItemView(ItemViewUI* view);
  void RefreshCheckEquip(Data::ItemType type);
  void OnSelectButton(Data::ItemType type);
  void ShowItemViewByType(Data::ItemType type);

 private:
  void CreateCard(const Data::ItemDataSO* item, bool equip);
  void SetCloseInteractable(bool on);

  Platform::TweenHandle closeUnlock_;
};

}  // namespace Ombrel::UI
