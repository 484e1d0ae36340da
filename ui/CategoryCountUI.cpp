/*
 * Adds up frame time and, at the refresh interval, counts afresh from the bot registry and the
 * player's unlock list, keeping no count in between.
 */
#include "ui/CategoryCountUI.h"

#include <set>
#include <string>

#include "platform/engine/Time.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "ui/UiConstants.h"

namespace Ombrel::UI {

void CategoryCountUI::Update() {
  refeshTime += Platform::Time::deltaTime();
  if (refeshTime < Tuning::kCategoryCountRefresh) return;
  // Time past the interval is dropped, not carried into the next one.
  refeshTime = 0.0f;
  UpdateCountCategory();
}

void CategoryCountUI::UpdateCountCategory() {
  GameData* data = GameData::Get();
  if (!txtCount || data == nullptr) return;
  std::set<std::string> all;
  for (const auto* bot : data->botDataSOs)
    if (bot != nullptr) all.insert(bot->GetId());
  std::set<std::string> unlocked;
  // Without a player or an unlock list the set stays empty and the text reads 0 out of the total.
  if (const PlayerData* player = PlayerData::Get(); player != nullptr && player->lstCategoryUnlock)
    for (const std::string& id : *player->lstCategoryUnlock)
      if (all.contains(id)) unlocked.insert(id);
  txtCount->SetText(std::to_string(unlocked.size()) + "/" + std::to_string(all.size()));
}

}  // namespace Ombrel::UI
