#pragma once
// One fashion piece the player owns or wears: its definition id and kind.
#include <string>

#include "state/Fashion_type.h"

namespace Ombrel {

class UserFashionData {
 public:
  UserFashionData() = default;
  UserFashionData(std::string id_, Fashion_type type) : id(std::move(id_)), fashion_type(type) {}

  std::string id;
  Fashion_type fashion_type = Fashion_type::Hat;
};

}  // namespace Ombrel
