/*
 * Looks definitions up by id and copies the settings into a registry. The registry gets raw
 * pointers to definitions owned here, so this object has to outlive its use by any GameData it was
 * applied to.
 */
#include "state/GameContent.h"

#include "state/GameData.h"

namespace Ombrel {

namespace {
// Searches from the front and returns the first match, so of two entries with one id the earlier
// wins; null when none matches.
template <class T>
const T* FindById(const std::vector<std::unique_ptr<T>>& list, const std::string& id) {
  for (const auto& entry : list)
    if (entry->GetId() == id) return entry.get();
  return nullptr;
}
}  // namespace

const Data::BotDataSO* GameContent::FindBot(const std::string& id) const { return FindById(bots, id); }
const Data::ItemDataSO* GameContent::FindItem(const std::string& id) const { return FindById(items, id); }
const Data::FashionDataSO* GameContent::FindFashion(const std::string& id) const { return FindById(fashion, id); }

void GameContent::ApplyTo(GameData& data) const {
  data.creative_mode = creative_mode;
  data.hide_canvas_info_bot = hide_canvas_info_bot;
  data.force_wifi_connect = force_wifi_connect;
  data.use_native_popup = use_native_popup;
  data.test_merge = test_merge;
  // Cleared first, so applying content a second time replaces the registry's list instead of
  // doubling it.
  data.botDataSOs.clear();
  for (const auto& bot : bots) data.botDataSOs.push_back(bot.get());
  data.itemDataSOs.clear();
  for (const auto& item : items) data.itemDataSOs.push_back(item.get());
  data.iconBonuses = iconBonuses;
  data.nameNPCData = nameNPCData;
  data.lstModelCharacter = lstModelCharacter;
  data.specialBot = specialBot;
  data.dragonVehicleSO = dragonVehicleSO;
  data.matColorRainbowUI = matColorRainbowUI;
}

}  // namespace Ombrel
