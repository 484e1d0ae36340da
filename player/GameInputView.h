#pragma once
// The in-game button panel: claim, sell, back-house, merge and defensive set-up buttons shown and hidden as the
// avatar's contacts and actions say, the attack pad's camera target, the buttons that open popups or switch the
// player's camera modes, and in creative mode a small tool panel. It is the IGameInputView the city and the player's
// controller call: installed at creation (api), withdrawn when destroyed. Missing buttons make their step do
// nothing. Main thread only.
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/DefensiveInventoryView.h"
#include "player/UIJoystick.h"
#include "world/IGameInputView.h"

namespace Ombrel::Controller {

class GameInputView : public Platform::Behaviour, public IGameInputView {
 public:
  static Platform::Handle<GameInputView> api;
  static GameInputView* Get() { return api.get(); }

  Platform::Handle<Platform::GameObject> containerUI;
  Platform::Handle<Platform::Button> btnJump;
  Platform::Handle<Platform::Button> btnClaim;
  Platform::Handle<Platform::Button> btnSell;
  Platform::Handle<Platform::Button> btnBackHouse;
  Platform::Handle<Platform::Button> btnSetting;
  Platform::Handle<Platform::Button> btnCreativeMode;
  Platform::Handle<Platform::Button> btnSetupDefensive;
  Platform::Handle<Joystick::UIJoystick> joystickAtk;
  Platform::Handle<Platform::GameObject> panelCreative;
  Platform::Handle<Platform::Text> txtMode;
  Platform::Handle<Platform::GameObject> btnMerge;  // carries the merge button's IButtonMergeView
  Platform::Handle<Character::DefensiveInventoryView> defensiveInventoryView;

  // IGameInputView
  void ShowButtonClaim() override { SetShown(btnClaim, true); }
  void HideButtonClaim() override { SetShown(btnClaim, false); }
  void ShowButtonSell() override { SetShown(btnSell, true); }
  void HideButtonSell() override { SetShown(btnSell, false); }
  void HideButtonInteract() override;
  void ShowButtonBackHouse() override { SetShown(btnBackHouse, true); }
  void HideButtonBackHouse() override { SetShown(btnBackHouse, false); }
  void ShowButtonMerge(const std::optional<Building::SlotMerge>& slotMerge) override;
  void OnShowHideButtonSetupDefensive(bool enable) override { SetShown(btnSetupDefensive, enable); }
  void OnSelectCurrentItem(const std::string& id, bool selected) override;

  void SetJoysticAttack(Platform::Transform* target);
  void ShowContainerUI(bool enable);

  void OnClickButtonClaim();
  void OnClickButtonSellBot();
  void OnClickBackHouse();
  void OnClickCategoryBot();
  void OnClickInventory();
  void OnClickSetting();
  void OnClickChangeCamera();
  void OnClickHideCharacter();
  void OnClickSetupDefensive();
  void OnClickCreativeMode();
  // Creative tools.
  void OnClickChangeAttackMode();
  void OnClickDragonNpcAtk();
  void OnClickBotSpecialAtSlotHouse(int startId);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void SetShown(const Platform::Handle<Platform::Button>& button, bool shown);
  void BindClick(const Platform::Handle<Platform::Button>& button, void (GameInputView::*handler)());
};

}  // namespace Ombrel::Controller
