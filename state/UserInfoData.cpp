/*
 * Equips and looks up fashion by kind in an optional map; a missing map, a missing kind and a null
 * entry all read as "".
 */
#include "state/UserInfoData.h"

namespace Ombrel {

void UserInfoData::UpdateEquipFashion(const std::string& id, Fashion_type type) {
  if (!dictFashion) dictFashion.emplace();
  (*dictFashion)[type] = std::make_shared<UserFashionData>(id, type);
}

std::string UserInfoData::GetIdFashionUsed(Fashion_type type) const {
  if (!dictFashion) return "";
  auto it = dictFashion->find(type);
  if (it == dictFashion->end() || !it->second) return "";
  return it->second->id;
}

}  // namespace Ombrel
