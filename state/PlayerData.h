#pragma once
// The player's whole record: coins and gems, settings, profile, unlocks, equipment, defensive-item counts and the
// bot seated in each slot of the player's house. One state is current at a time (Get); every subsystem calls its
// operations directly. Operations change memory only, except AddBotToSlot with a different bot, which saves the
// whole state at once. Files are read and written through ISaveFileStore.
//
// Collections may be absent (a bare state, or a save that lacked them) until FixData creates them; FixData also
// drops the none entries an old or damaged save can hold, so game code after a load or new game always finds every
// collection present and every entry set. Notification fields hold one handler each (assigning replaces); raising
// one with no handler does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/Fashion_type.h"
#include "state/ItemType.h"
#include "state/RuntimeIntVariableSO.h"
#include "state/RuntimeLongVariableSO.h"
#include "state/UserFashionData.h"
#include "state/UserInfoData.h"

namespace Ombrel {

namespace Data {
class ItemDataSO;
}

class PlayerData : public std::enable_shared_from_this<PlayerData> {
 public:
  using FashionList = std::vector<std::shared_ptr<UserFashionData>>;
  using ItemList = std::vector<std::optional<std::string>>;
  using SlotBotMap = std::map<std::string, std::optional<std::string>>;
  using DefensiveMap = std::map<std::string, int32_t>;
  using ItemEquipMap = std::map<Data::ItemType, std::string>;

  static constexpr const char* extension = ".ombrel";
  static constexpr const char* kDefaultSaveName = "hoardmania";
  static std::string file_loaded;
  static std::shared_ptr<PlayerData> player_data;

  PlayerData() = default;                            // bare: what a save reader starts from
  explicit PlayerData(const std::string& saveName);  // a new game for that save name

  // ---- fields not saved ----
  float bonus_percent_reward = 1.0f;
  std::function<void()> onUserInfoChange;
  std::function<void()> onUserChange;
  std::function<void(int32_t)> onUserHPChange;
  std::function<void(const std::string&)> onUserFashionChange;
  std::function<void(const std::string&)> onCategoryUnlock;
  std::function<void(bool)> onChangeRenderModel;
  std::function<void()> onQualityChange;
  std::function<void()> onLoadingSceneUnload;
  std::function<void()> onDefensiveUpdate;

  // ---- saved fields, in save order ----
  std::string filename;
  std::string version;
  float master_volume = 0.0f;
  float music_volume = 0.0f;
  float sfx_volume = 0.0f;
  int32_t haptic_enable = 0;
  int32_t vfx_enable = 0;
  int32_t quality_setting = 0;
  int32_t firstTimeOpenApp = 0;
  int32_t user_gem = 0;
  int64_t user_coin = 0;
  std::shared_ptr<UserInfoData> userInfo;
  std::optional<FashionList> lstFashionUnlock;
  std::optional<ItemList> lstItemUnlock;
  std::optional<DefensiveMap> userDefensiveData;
  std::optional<SlotBotMap> dictSlotBot;
  std::optional<ItemEquipMap> dictItemEquip;
  std::optional<std::vector<std::string>> lstCategoryUnlock;

  // ---- not saved: extra income factor of the equipped pet or character model ----
  float bonus_income = 0.0f;

  void FixData();

  // ---- economy ----
  int64_t OnAddCoin(int64_t coinAdd, bool useBonus);
  int32_t OnAddGem(int32_t gemAdd, bool useBonus);
  bool CanUseCurrency(bool useGem, int64_t require) const;
  void SetRuntimePlayerCoin(std::shared_ptr<Data::RuntimeLongVariableSO> runtime);
  void SetRuntimePlayerGem(std::shared_ptr<Data::RuntimeIntVariableSO> runtime);
  float GetBonusReward();
  void OnUpdateBonusPercentReward(float percent);
  void OnResetBonusPercentReward() { bonus_percent_reward = 1.0f; }

  // ---- unlocks, equipment, defensive items ----
  void OnUnlockItem(const std::string& id);
  void OnAddIapItem(const std::string& id);
  bool IsUnlockItem(const std::string& id) const;
  void UnlockCategory(const std::string& idBot);
  void SaveItemEquip(const Data::ItemDataSO* item);
  std::string GetItemEquipByType(Data::ItemType type) const;
  void AddItemDefensive(const Data::ItemDataSO* item);
  int32_t UseItemDefensive(const Data::ItemDataSO* item);

  // ---- player slots ----
  void AddBotToSlot(const std::string& idSlot, const std::string& idBot);
  // AddBotToSlot without the save: true when the slot now records a different bot, which the caller saves soon.
  bool RecordBotToSlot(const std::string& idSlot, const std::string& idBot);
  void RemoveBotAtSlot(const std::string& idSlot);

  // ---- profile and settings ----
  void CreateUserData(const std::string& name, bool is_male);
  void UpdateUserGender(bool is_male);
  void UpdateUserAvatar(const std::string& ava);
  void UpdateUserName(const std::string& name);
  void UpdateUserExp(int64_t expGain, bool useBonus);
  void UpdateUserHp(int32_t hp);
  void UpdateFashionDefault(const UserInfoData::FashionMap& map);
  void UpdateCharacterFashion(const std::string& id);
  void UpdateCharacterFashionEquip(const std::string& id, Fashion_type type);
  void OnUnlockFashion(const std::string& id, Fashion_type type);
  FashionList GetListFashionUnlockByType(Fashion_type type) const;
  void OnChangeQuality(int32_t quality);
  bool IsFirstTimeOpenApp() const { return firstTimeOpenApp == 0; }
  bool IsVersionValid() const;

  // ---- saves (the file format itself belongs to the store) ----
  static PlayerData* Get() { return player_data.get(); }
  static std::string GetLastSave();
  static void SetLastSave(const std::string& name);
  static bool HasSave(const std::string& name);
  static bool HasLastSave();
  static std::shared_ptr<PlayerData> LoadLast();
  static std::shared_ptr<PlayerData> AutoLoad(const std::string& name);
  static std::shared_ptr<PlayerData> Load(const std::string& name);
  static std::shared_ptr<PlayerData> NewGame();
  static std::shared_ptr<PlayerData> NewGame(const std::string& name);
  void Save();
  static void Save(const std::string& name, std::shared_ptr<PlayerData> data);
  static void Delete(const std::string& name);
  static void Unload();
  static bool IsLoaded();

 private:
  std::shared_ptr<Data::RuntimeLongVariableSO> runtimePlayerCoin;
  std::shared_ptr<Data::RuntimeIntVariableSO> runtimePlayerGem;
};

}  // namespace Ombrel
