/*
 * Holds the rules for changing the player's money, unlocks, equipment, defensive items and house
 * slots in memory. The save-name constructor sets the starting values and then runs FixData, so a
 * new game begins with its collections in place. The operations still test for an absent
 * collection, since a bare state can reach them before FixData has run. Coin and gem changes
 * update the field first and then push the new total to the bound observable, if there is one.
 */
#include "state/PlayerData.h"
#include "state/Raise.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "state/ItemDataSO.h"

namespace Ombrel {

namespace {

// Sums wrap at the type's limits instead of being undefined; saves written with wrapped totals read back the same.
int64_t WrappingAdd(int64_t a, int64_t b) {
  // Unsigned arithmetic is modular, so INT64_MAX plus 1 comes out as INT64_MIN.
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

PlayerData::PlayerData(const std::string& saveName)
    : filename(saveName),
      version(Platform::Application::version()),
      master_volume(1.0f),
      music_volume(1.0f),
      sfx_volume(1.0f),
      haptic_enable(1),
      vfx_enable(1),
      quality_setting(0),
      user_coin(2000) {
  FixData();
}

void PlayerData::FixData() {
  // Creation comes first because the erasures below dereference these members unchecked. Existing
  // collections are kept, so a second run changes nothing.
  if (!userInfo) userInfo = std::make_shared<UserInfoData>();
  if (!lstFashionUnlock) lstFashionUnlock.emplace();
  if (!lstItemUnlock) lstItemUnlock.emplace();
  if (!dictSlotBot) dictSlotBot.emplace();
  if (!dictItemEquip) dictItemEquip.emplace();
  if (!lstCategoryUnlock) lstCategoryUnlock.emplace();
  if (!userDefensiveData) userDefensiveData.emplace();

  // A save can hold none entries (written by an older build, or damaged); the fashion and slot code would trip
  // over them later, so they go now.
  std::erase_if(*lstFashionUnlock, [](const auto& entry) { return entry == nullptr; });
  std::erase_if(*lstItemUnlock, [](const auto& entry) { return !entry.has_value(); });
  std::erase_if(*dictSlotBot, [](const auto& entry) { return !entry.second.has_value(); });
  // An absent fashion map stays absent; this is the one collection FixData does not create.
  if (userInfo->dictFashion)
    std::erase_if(*userInfo->dictFashion, [](const auto& entry) { return entry.second == nullptr; });
}

// ---- economy ----

int64_t PlayerData::OnAddCoin(int64_t coinAdd, bool /*useBonus*/) {
  // A negative amount spends. The balance is not tested here: 100 coins and an amount of -300 give
  // -200, so a caller that must not overspend asks CanUseCurrency first.
  user_coin = WrappingAdd(user_coin, coinAdd);
  if (runtimePlayerCoin) runtimePlayerCoin->SetRuntimeValue(user_coin);
  return user_coin;
}

int32_t PlayerData::OnAddGem(int32_t gemAdd, bool /*useBonus*/) {
  user_gem = WrappingAdd(user_gem, gemAdd);
  if (runtimePlayerGem) runtimePlayerGem->SetRuntimeValue(user_gem);
  return user_gem;
}

bool PlayerData::CanUseCurrency(bool useGem, int64_t require) const {
  // Gems are widened to 64 bits for the comparison, so a price beyond the 32-bit range is refused,
  // not cut down.
  return useGem ? user_gem >= require : user_coin >= require;
}

void PlayerData::SetRuntimePlayerCoin(std::shared_ptr<Data::RuntimeLongVariableSO> runtime) {
  runtimePlayerCoin = std::move(runtime);
  // RestoreState raises valueChanged, so labels already subscribed show the saved total as soon as
  // the asset is bound. A null asset unbinds.
  if (runtimePlayerCoin) runtimePlayerCoin->RestoreState(user_coin);
}

void PlayerData::SetRuntimePlayerGem(std::shared_ptr<Data::RuntimeIntVariableSO> runtime) {
  runtimePlayerGem = std::move(runtime);
  if (runtimePlayerGem) runtimePlayerGem->RestoreState(user_gem);
}

float PlayerData::GetBonusReward() {
  // The floor is written back to the field, which is public and can be set below 1 from outside.
  if (bonus_percent_reward < 1.0f) bonus_percent_reward = 1.0f;
  return bonus_percent_reward;
}

void PlayerData::OnUpdateBonusPercentReward(float percent) {
  float b = GetBonusReward();
  // The argument is a fraction added to the factor: 1.0 with 0.5 gives 1.5, and a further -0.8
  // gives 0.7, which is stored as 1.0.
  float sum = b + percent;
  bonus_percent_reward = sum < 1.0f ? 1.0f : sum;
}

// ---- unlocks, equipment, defensive items ----

void PlayerData::OnUnlockItem(const std::string& id) {
  if (!lstItemUnlock || IsUnlockItem(id)) return;
  lstItemUnlock->push_back(id);
}

void PlayerData::OnAddIapItem(const std::string& id) {
  // Creates the list when it is absent, because OnUnlockItem would drop the id without a word.
  if (!lstItemUnlock) lstItemUnlock.emplace();
  OnUnlockItem(id);
}

bool PlayerData::IsUnlockItem(const std::string& id) const {
  if (!lstItemUnlock) return false;
  return std::find(lstItemUnlock->begin(), lstItemUnlock->end(), id) != lstItemUnlock->end();
}

void PlayerData::UnlockCategory(const std::string& idBot) {
  if (!lstCategoryUnlock) return;
  if (std::find(lstCategoryUnlock->begin(), lstCategoryUnlock->end(), idBot) != lstCategoryUnlock->end()) return;
  lstCategoryUnlock->push_back(idBot);
  // Raised only for a newly added id, and after the insertion, so a handler already finds it in
  // the list.
  Raise(onCategoryUnlock, idBot);
}

void PlayerData::SaveItemEquip(const Data::ItemDataSO* item) {
  if (item == nullptr || !dictItemEquip) return;
  (*dictItemEquip)[item->itemType] = item->GetId();
}

std::string PlayerData::GetItemEquipByType(Data::ItemType type) const {
  if (!dictItemEquip) return "";
  auto it = dictItemEquip->find(type);
  return it == dictItemEquip->end() ? "" : it->second;
}

void PlayerData::AddItemDefensive(const Data::ItemDataSO* item) {
  if (item == nullptr || !userDefensiveData) return;
  // Indexing adds a missing item with count 0. A stored -3 is raised to 0 and then becomes 1.
  int32_t& count = (*userDefensiveData)[item->GetId()];
  // Old saves hold negative counts; one bought or picked up must show and place as one, so a debt is forgiven.
  count = WrappingAdd(std::max(count, 0), 1);
  Raise(onDefensiveUpdate);
}

int32_t PlayerData::UseItemDefensive(const Data::ItemDataSO* item) {
  if (item == nullptr || !userDefensiveData) return 0;
  int32_t remaining = 0;
  // Uses find, not indexing, so using an item that has no entry creates none and returns 0.
  auto it = userDefensiveData->find(item->GetId());
  if (it != userDefensiveData->end()) {
    it->second = WrappingAdd(it->second, -1);
    remaining = it->second;
  }
  Raise(onDefensiveUpdate);
  return remaining;
}

// ---- player slots ----

void PlayerData::AddBotToSlot(const std::string& idSlot, const std::string& idBot) {
  if (RecordBotToSlot(idSlot, idBot)) Save();
}

bool PlayerData::RecordBotToSlot(const std::string& idSlot, const std::string& idBot) {
  if (!dictSlotBot) dictSlotBot.emplace();
  auto it = dictSlotBot->find(idSlot);
  // An entry without a value never equals a string, so it is overwritten like a different bot.
  if (it != dictSlotBot->end() && it->second == idBot) return false;
  (*dictSlotBot)[idSlot] = idBot;
  Platform::Log::Info("slot save " + std::to_string(dictSlotBot->size()));
  UnlockCategory(idBot);
  return true;
}

void PlayerData::RemoveBotAtSlot(const std::string& idSlot) {
  if (!dictSlotBot) dictSlotBot.emplace();
  // Removal neither saves nor takes back the category that seating the bot unlocked.
  if (dictSlotBot->erase(idSlot) == 0) return;
  Platform::Log::Info("sell slot ?? " + idSlot);
}

}  // namespace Ombrel
