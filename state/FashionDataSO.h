#pragma once
// One fashion piece: its models and the character attach points it hides while worn.
#include <vector>

#include "platform/engine/Template.h"
#include "state/Fashion_slot.h"
#include "state/ItemID.h"

namespace Ombrel::Data {

class FashionDataSO : public ItemID {
 public:
  Platform::Template fashionTemplate1;
  Platform::Template fashionTemplate2;
  std::vector<Fashion_slot> hideSlotWhenEquip;
  bool is_default = false;
};

}  // namespace Ombrel::Data
