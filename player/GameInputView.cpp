/*
 * Shows and hides the HUD's buttons on request and passes their clicks on to HudPlayerActions or
 * the popups. Awake installs the panel as the current input view, Start binds the claim,
 * back-house and sell clicks, and OnDestroy withdraws it. Claim and sell act on a contact, so
 * their buttons are hidden as soon as they are clicked.
 */
#include "player/GameInputView.h"

#include "platform/engine/Log.h"
#include "player/HudPlayerActions.h"
#include "player/IButtonMergeView.h"
#include "state/GameData.h"
#include "world/IPopupView.h"

namespace Ombrel::Controller {

Platform::Handle<GameInputView> GameInputView::api;

void GameInputView::Awake() {
  api = this;
  IGameInputView::Set(this);
}

void GameInputView::OnDestroy() {
  // If a newer panel has taken over api, destroying this one must not withdraw the newer one.
  if (api.get() != this) return;
  api.Reset();
  IGameInputView::Set(nullptr);
}

void GameInputView::Start() {
  BindClick(btnClaim, &GameInputView::OnClickButtonClaim);
  BindClick(btnBackHouse, &GameInputView::OnClickBackHouse);
  BindClick(btnSell, &GameInputView::OnClickButtonSellBot);
  GameData* data = GameData::Get();
  // Without game data the creative button stays hidden, as it does outside creative mode.
  SetShown(btnCreativeMode, data != nullptr && data->creative_mode);
  if (panelCreative) panelCreative->SetActive(false);
}

void GameInputView::BindClick(const Platform::Handle<Platform::Button>& button, void (GameInputView::*handler)()) {
  if (!button) return;
  Platform::Handle<GameInputView> self(this);
  button->onClick.Add([self, handler] {
    // The handle is tested at each click, so a click that outlives the panel calls nothing.
    if (self) (self.get()->*handler)();
  });
}

void GameInputView::SetShown(const Platform::Handle<Platform::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void GameInputView::HideButtonInteract() {
  HideButtonClaim();
  HideButtonSell();
}

void GameInputView::ShowButtonMerge(const std::optional<Building::SlotMerge>& slotMerge) {
  if (!btnMerge) return;
  // No merge slot hides the button. With one, the data only goes to the views on the button; this
  // method does not switch it on itself.
  if (!slotMerge) {
    btnMerge->SetActive(false);
    return;
  }
  for (const auto& component : btnMerge->components())
    if (auto* view = dynamic_cast<IButtonMergeView*>(component.get())) view->SetData(*slotMerge);
}

void GameInputView::OnSelectCurrentItem(const std::string& id, bool selected) {
  Platform::Log::Info("OnSelectCurrentItem");
  if (defensiveInventoryView) defensiveInventoryView->OnSetSelected(id, selected);
}

void GameInputView::SetJoysticAttack(Platform::Transform* target) {
  if (joystickAtk) joystickAtk->OnSetCameraTargetRotate(target);
}

void GameInputView::ShowContainerUI(bool enable) {
  if (containerUI) containerUI->SetActive(enable);
}

// The button goes before the claim runs, so a claim that fails leaves it hidden until the next contact.
void GameInputView::OnClickButtonClaim() {
  HideButtonClaim();
  HudPlayerActions::ClaimContact();
}

void GameInputView::OnClickButtonSellBot() {
  HideButtonSell();
  HudPlayerActions::SellContact();
}

void GameInputView::OnClickBackHouse() { HudPlayerActions::MoveHome(); }
void GameInputView::OnClickCategoryBot() { IPopupView::Current().ShowPopupCategoryBot(); }
void GameInputView::OnClickInventory() { IPopupView::Current().ShowPopupItems(); }
void GameInputView::OnClickSetting() { IPopupView::Current().ShowPopupSetting(); }
void GameInputView::OnClickChangeCamera() { HudPlayerActions::ChangeFirstCamera(); }
void GameInputView::OnClickHideCharacter() { HudPlayerActions::HideCharacter(); }
void GameInputView::OnClickSetupDefensive() { HudPlayerActions::SetupDefensive(); }

void GameInputView::OnClickCreativeMode() {
  // activeSelf reads the panel's own switch, so the toggle flips correctly even while a parent is
  // hidden.
  if (panelCreative) panelCreative->SetActive(!panelCreative->activeSelf());
}

}  // namespace Ombrel::Controller
