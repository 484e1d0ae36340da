// PlayerData: profile and settings operations.
#include "platform/engine/Application.h"
#include "platform/engine/Mathf.h"
#include "state/GameConstants.h"
#include "state/GameUtils.h"
#include "state/PlayerData.h"
#include "state/Raise.h"

namespace Ombrel {

namespace {

// Gender and avatar change together, so an avatar chosen through UpdateUserAvatar is lost when the
// gender is set again.
void SetGender(UserInfoData& info, bool is_male) {
  info.gender = is_male ? Gender_type::Male : Gender_type::Female;
  info.avatar_name = is_male ? Utils::GameConstants::AVATAR_MALE_DEFAULT : Utils::GameConstants::AVATAR_FEMALE_DEFAULT;
}

}  // namespace

void PlayerData::CreateUserData(const std::string& name, bool is_male) {
  // Replaces the whole profile object. Experience, trophies and fashion start again from what the
  // UserInfoData constructor gives, and a holder of the old pointer keeps the old profile.
  userInfo = std::make_shared<UserInfoData>(Utils::GameUtils::GenerateUniqueID(7, 11));
  userInfo->user_name = name;
  SetGender(*userInfo, is_male);
  Raise(onUserInfoChange);
}

void PlayerData::UpdateUserGender(bool is_male) {
  if (!userInfo) return;
  SetGender(*userInfo, is_male);
  Raise(onUserInfoChange);
}

void PlayerData::UpdateUserAvatar(const std::string& ava) {
  if (!userInfo) return;
  userInfo->avatar_name = ava;
  Raise(onUserInfoChange);
}

void PlayerData::UpdateUserName(const std::string& name) {
  if (!userInfo) return;
  userInfo->user_name = name;
  Raise(onUserInfoChange);
}

void PlayerData::UpdateUserExp(int64_t expGain, bool useBonus) {
  if (!userInfo) return;
  if (useBonus) {
    // With a factor of 1.5 a gain of 5 becomes 7.5 and adds 7. The product is a float, so gains
    // above 16,777,216 can lose their lowest digits.
    expGain = Platform::Mathf::TruncateToInt64(GetBonusReward() * static_cast<float>(expGain));
  }
  // Added as unsigned, so an overflow wraps, as it does for coins and gems.
  userInfo->totalExp = static_cast<int64_t>(static_cast<uint64_t>(userInfo->totalExp) + static_cast<uint64_t>(expGain));
  Raise(onUserInfoChange);
}

// The value is only passed to the handler; the record keeps no hit points.
void PlayerData::UpdateUserHp(int32_t hp) { Raise(onUserHPChange, hp); }

void PlayerData::UpdateFashionDefault(const UserInfoData::FashionMap& map) {
  if (!userInfo) return;
  // Replaces every equipped piece at once and raises no notification, unlike
  // UpdateCharacterFashionEquip.
  userInfo->dictFashion = map;
}

void PlayerData::UpdateCharacterFashion(const std::string& id) {
  if (!userInfo) return;
  userInfo->id_character_model = id;
}

void PlayerData::UpdateCharacterFashionEquip(const std::string& id, Fashion_type type) {
  if (!userInfo) return;
  userInfo->UpdateEquipFashion(id, type);
  Raise(onUserFashionChange, id);
}

void PlayerData::OnUnlockFashion(const std::string& id, Fashion_type type) {
  if (!lstFashionUnlock) return;
  // The id alone decides a duplicate: unlocking it again with another type keeps the first entry.
  for (const auto& entry : *lstFashionUnlock)
    if (entry && entry->id == id) return;
  lstFashionUnlock->push_back(std::make_shared<UserFashionData>(id, type));
}

PlayerData::FashionList PlayerData::GetListFashionUnlockByType(Fashion_type type) const {
  FashionList list;
  if (!lstFashionUnlock) return list;
  // The list is new but its entries are shared with the record, so editing one edits the save
  // data.
  for (const auto& entry : *lstFashionUnlock)
    if (entry && entry->fashion_type == type) list.push_back(entry);
  return list;
}

void PlayerData::OnChangeQuality(int32_t quality) {
  quality_setting = quality;
  Raise(onQualityChange);
}

// Save stamps the running version, so this is false for a loaded state until it is saved again
// under the new build.
bool PlayerData::IsVersionValid() const { return version == Platform::Application::version(); }

}  // namespace Ombrel
