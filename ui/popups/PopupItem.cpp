/*
 * Builds the item cards once and shows those of the selected tab's type. A tab click changes
 * currenTypeItem, the tab highlights and the visible cards; a card click moves the equipped mark
 * at once and sends the item to the popup player a moment later. Show and Hide also switch the
 * face camera and guard the close button with a timer.
 */
#include "ui/popups/PopupItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "state/EnumNames.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/IPopupPlayer.h"
#include "ui/UiConstants.h"

namespace Ombrel::UI {

using Data::ItemDataSO;
using Data::ItemType;
using Platform::Handle;
using Platform::Tween;

namespace {

std::string TypeName(ItemType type) {
  for (const auto& entry : Data::EnumNames::Item())
    if (entry.value == static_cast<int>(type)) return std::string(entry.name);
  // A value without a name is logged as its number.
  return std::to_string(static_cast<int>(type));
}

}  // namespace

void PopupItem::Start() { InitializedPopup(); }

void PopupItem::Show(bool instance) {
  UIPopup::Show(instance);
  IPopupPlayer::Current().OnEnableCameraFace(true);
  SetCloseInteractable(false);
  // A timer left from an earlier show would unlock the button too early: shown again 0.5 s later,
  // it would fire after 0.1 s instead of 0.6 s.
  closeUnlock_.Kill();
  Handle<PopupItem> self(this);
  closeUnlock_ = Tween::DelayedCall(Tuning::kItemCloseLockSeconds, [self] {
    if (self) self->SetCloseInteractable(true);
  });
  closeUnlock_->SetLink(gameObject());
}

void PopupItem::Hide(bool instance) {
  UIPopup::Hide(instance);
  IPopupPlayer::Current().OnEnableCameraFace(false);
  closeUnlock_.Kill();
  SetCloseInteractable(false);
}

void PopupItem::SetCloseInteractable(bool on) {
  if (btnClose) btnClose->SetInteractable(on);
}

void PopupItem::InitializedPopup() {
  AddListennerTabButton();
  // Cards come before the first tab click, because that click is what hides the cards of the other
  // types. The method appends listeners and cards, so it is meant to run once.
  GenerateItemView();
  if (!listButton.empty()) ClickTabItem(listButton.front());
}

void PopupItem::AddListennerTabButton() {
  Handle<PopupItem> self(this);
  for (size_t i = 0; i < listButton.size(); ++i) {
    if (!listButton[i].bt) continue;
    // Captures the index rather than a reference, which would dangle if listButton were
    // reallocated; the bound is checked again at click time.
    listButton[i].bt->onClick.Add([self, i] {
      if (self && i < self->listButton.size()) self->ClickTabItem(self->listButton[i]);
    });
  }
}

void PopupItem::GenerateItemView() {
  GameData* registry = GameData::Get();
  if (registry == nullptr || itemViewTemplate.empty() || !content) return;
  const PlayerData* player = PlayerData::Get();
  for (const ItemDataSO* item : registry->itemDataSOs) {
    if (item == nullptr || !item->showInPopup) continue;
    CreateCard(item, player != nullptr && player->GetItemEquipByType(item->itemType) == item->GetId());
  }
  // Character models are marked by the model id in the user info, not by the equipped item of
  // their type. An empty id marks none.
  const std::string model = player != nullptr && player->userInfo ? player->userInfo->id_character_model : "";
  for (const ItemDataSO* item : registry->lstModelCharacter)
    if (item != nullptr) CreateCard(item, !model.empty() && model == item->GetId());
}

void PopupItem::CreateCard(const ItemDataSO* item, bool equip) {
  Platform::GameObject* card = Platform::Instantiate(itemViewTemplate, content->transform());
  if (card == nullptr) return;
  auto* view = card->GetComponent<ItemViewUI>();
  if (view == nullptr) {
    Platform::Object::Destroy(card);
    return;
  }
  Handle<PopupItem> self(this);
  view->Init(item, [self](ItemViewUI* clicked) { if (self) self->ClickItemView(clicked); }, equip);
  listItemView.emplace_back(view);
}

void PopupItem::ClickTabItem(const ButtonData& tab) {
  Platform::Log::Info("click button type" + TypeName(tab.type));
  // Clicking the open tab again changes nothing, so its scroll position is kept.
  if (tab.type == currenTypeItem) return;
  currenTypeItem = tab.type;
  OnSelectButton(currenTypeItem);
  ShowItemViewByType(currenTypeItem);
}

void PopupItem::ClickItemView(ItemViewUI* view) {
  if (view == nullptr || view->GetData() == nullptr) return;
  const ItemDataSO* item = view->GetData();
  Platform::Log::Info("click item view " + item->GetId());
  // Clears the whole type, the clicked card included, so the new mark has to be set afterwards.
  // Marks of other types stay.
  RefreshCheckEquip(item->itemType);
  view->SetCheckEquip(true);
  // The delayed call holds the item and not the card, so it does not depend on the card still
  // existing.
  Tween::DelayedCall(Tuning::kItemEquipDelay, [item] { IPopupPlayer::Current().OnSetEquipItem(item); });
}

void PopupItem::RefreshCheckEquip(ItemType type) {
  for (const auto& view : listItemView)
    if (view && view->GetData() != nullptr && view->GetData()->itemType == type) view->SetCheckEquip(false);
}

void PopupItem::OnSelectButton(ItemType type) {
  for (const ButtonData& tab : listButton)
    if (tab.selectImage) tab.selectImage->SetEnabled(tab.type == type);
}

void PopupItem::ShowItemViewByType(ItemType type) {
  // Returns the list to its start, since the offset scrolled to in one tab means nothing for
  // another tab's cards.
  if (content) content->SetAnchoredPosition({0.0f, 0.0f});
  for (const auto& view : listItemView)
    if (view) view->gameObject()->SetActive(view->GetData() != nullptr && view->GetData()->itemType == type);
}

}  // namespace Ombrel::UI
