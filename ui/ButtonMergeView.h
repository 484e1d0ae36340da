#pragma once
// The merge button of the player's house: the icons of the bots to merge and of the bot they become, the "$" cost
// (green when the player can pay, else red) and a cooldown on game time set by the grade made (10 s, 20 s for
// Diamond, 40 s for Rainbow) and swept by the fill image. SetData shows the button for a merge group or hides it (no
// group, an empty group or first slot, or nothing to evolve into). A click asks the player's character to merge; a
// merge that starts hides the button and starts the cooldown, a refused one leaves both as they are. The cooldown ends
// by time, also without a fill image. Main thread only.
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/IButtonMergeView.h"
#include "ui/UiConstants.h"
#include "world/SlotMerge.h"

namespace Ombrel::Data {
class BotDataSO;
}

namespace Ombrel::View {

class ButtonMergeView : public Platform::Behaviour, public IButtonMergeView {
 public:
  Platform::Handle<Platform::Image> sourceImage;
  Platform::Handle<Platform::Image> targetImage;
  Platform::Handle<Platform::Image> cooldownFillImage;
  Platform::Handle<Platform::Text> txtCost;
  Building::SlotMerge dataMerger;
  const Data::BotDataSO* evolutionData = nullptr;
  bool isCoolingDown = false;
  float nextMergeTime = 0.0f;
  float mergeCooldown = UI::Tuning::kMergeCooldown;
  float nextMergeCooldown = UI::Tuning::kMergeCooldown;

  void SetData(const std::optional<Building::SlotMerge>& merge);
  void SetData(const Building::SlotMerge& merge) override { SetData(std::optional<Building::SlotMerge>(merge)); }
  void OnClickMergeButton();

  void Update() override;

 private:
  // Ends a cooldown whose time has come; true while one still runs.
  bool CoolingDown();
  void Hide() { gameObject()->SetActive(false); }
};

}  // namespace Ombrel::View
