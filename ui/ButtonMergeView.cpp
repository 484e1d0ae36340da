/*
 * Fills the merge button from a merge group and turns a click into a merge request and a cooldown.
 * SetData stores the group, the bot it evolves into and the cooldown that merge would cost;
 * OnClickMergeButton hands the first two to the player's character and starts the cooldown if the
 * merge begins. The end of the cooldown is kept as a point in game time, so it runs on while the
 * button is hidden.
 */
#include "ui/ButtonMergeView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/SpriteAtlas.h"
#include "state/BotDataSO.h"
#include "state/GameData.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"
#include "world/BotController.h"
#include "world/IPlayerCharacter.h"
#include "world/NamedMaterials.h"
#include "world/SlotController.h"

namespace Ombrel::View {

using Utils::GameUtils;

namespace {
// The first slot speaks for the whole group; null when there is no slot or no bot in it.
const Data::BotDataSO* FirstBot(const Building::SlotMerge& merge) {
  if (merge.slotSameData.empty()) return nullptr;
  const Building::SlotController* slot = merge.slotSameData.front().get();
  if (slot == nullptr || !slot->botAtSlot) return nullptr;
  return slot->botAtSlot->dataSO;
}
// `bot` must not be null; SetData has ruled that out for both bots before asking. An unnamed icon
// gives no sprite.
Platform::SpriteRef Icon(const Data::BotDataSO* bot) {
  return bot->spriteIcon.empty() ? nullptr : Platform::SpriteAtlas::Find(bot->spriteIcon.name);
}
}  // namespace

void ButtonMergeView::SetData(const std::optional<Building::SlotMerge>& merge) {
  const Data::BotDataSO* bot = merge ? FirstBot(*merge) : nullptr;
  if (bot == nullptr) return Hide();
  evolutionData = GameData::GetEvolutionDataById(bot);
  if (evolutionData == nullptr) return Hide();
  gameObject()->SetActive(true);
  // Copied, so the click still has the group after the caller's is gone.
  dataMerger = *merge;
  if (sourceImage) sourceImage->SetSprite(Icon(bot));
  if (targetImage) targetImage->SetSprite(Icon(evolutionData));
  const int64_t cost = GameUtils::CostMergeBotByColor(bot);
  if (txtCost) {
    txtCost->SetText("$" + GameUtils::ConvertCurrencyToString(cost));
    const PlayerData* player = PlayerData::Get();
    // Colours the price and nothing else: a red button can be clicked, and the character then
    // refuses. Having exactly the cost is enough.
    const bool canPay = player != nullptr && player->user_coin >= cost;
    txtCost->SetColor(canPay ? Platform::Color{0, 1, 0, 1} : Platform::Color{1, 0, 0, 1});
  }
  // The image is reused between groups, so a Rainbow material from an earlier one has to come off
  // first.
  if (targetImage) targetImage->SetMaterial(nullptr);
  // Meant for the next merge. A cooldown already running keeps its own length in mergeCooldown.
  nextMergeCooldown = UI::Tuning::kMergeCooldown;
  if (evolutionData->colorType == Data::ColorType::Diamond) nextMergeCooldown = UI::Tuning::kMergeCooldownDiamond;
  if (evolutionData->colorType == Data::ColorType::Rainbow) {
    nextMergeCooldown = UI::Tuning::kMergeCooldownRainbow;
    const GameData* registry = GameData::Get();
    if (targetImage && registry != nullptr)
      targetImage->SetMaterial(NamedMaterials::Get(registry->matColorRainbowUI.name));
  }
}

// Only a merge that starts hides the button and starts the cooldown: a refused one (the player cannot pay, the group
// broke up since the button came up) leaves the button to be pressed again at once, the reason said or the button
// refreshed by the character.
void ButtonMergeView::OnClickMergeButton() {
  if (CoolingDown()) return;
  // Read before the merge, so a SetData for another group during that call cannot change the
  // length.
  const float cooldown = nextMergeCooldown;
  if (!IPlayerCharacter::Current().OnMergeSlot(&dataMerger, evolutionData)) return;
  Hide();
  mergeCooldown = cooldown;
  nextMergeTime = Platform::Time::time() + mergeCooldown;
  isCoolingDown = true;
}

// Called by both the click and Update, so whichever comes first after the end clears the flag. The
// fill is set to 0 here because Update stops drawing once the cooldown is over.
bool ButtonMergeView::CoolingDown() {
  if (!isCoolingDown) return false;
  const float now = Platform::Time::time();
  if (now < nextMergeTime) return true;
  isCoolingDown = false;
  if (cooldownFillImage) cooldownFillImage->SetFillAmount(0.0f);
  return false;
}

// CoolingDown is asked first so that the cooldown ends even without a fill image; the length check
// guards the division below.
void ButtonMergeView::Update() {
  if (!CoolingDown() || !cooldownFillImage || mergeCooldown <= 0.0f) return;
  // With 5 s left of 20 the image is a quarter full.
  const float left = (nextMergeTime - Platform::Time::time()) / mergeCooldown;
  cooldownFillImage->SetFillAmount(std::clamp(left, 0.0f, 1.0f));
}

}  // namespace Ombrel::View
