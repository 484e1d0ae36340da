#pragma once
// The player's profile inside PlayerData. Built bare (nothing set, no fashion map) or with an id (and an empty
// fashion map). The fashion map stays absent until a piece is equipped; its entries may be none in a loaded save
// until PlayerData::FixData drops them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "state/Fashion_type.h"
#include "state/Gender_type.h"
#include "state/UserFashionData.h"

namespace Ombrel {

class UserInfoData {
 public:
  using FashionMap = std::map<Fashion_type, std::shared_ptr<UserFashionData>>;

  UserInfoData() = default;
  explicit UserInfoData(std::string id) : user_id(std::move(id)), dictFashion(FashionMap{}) {}

  std::string user_id;
  std::string user_name;
  std::string avatar_name;
  int32_t trophy = 0;
  int64_t totalExp = 0;
  Gender_type gender = Gender_type::Male;
  std::string id_character_model;
  std::optional<FashionMap> dictFashion;

  // Creates the map when absent, then wears a new piece of that kind in place of any earlier one.
  void UpdateEquipFashion(const std::string& id, Fashion_type type);
  // The id worn for that kind, "" when none (or no map).
  std::string GetIdFashionUsed(Fashion_type type) const;
  bool IsMale() const { return gender == Gender_type::Male; }
};

}  // namespace Ombrel
