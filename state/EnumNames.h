#pragma once
// The names data files use for the shared enumerations, exactly as the enumerators are spelled.
#include <span>
#include <string>

#include "platform/content/DataNode.h"

namespace Ombrel::Data {

class EnumNames {
 public:
  static std::span<const Platform::EnumName> Rarity();
  static std::span<const Platform::EnumName> Color();
  static std::span<const Platform::EnumName> Item();
  static std::span<const Platform::EnumName> Bonus();
  static std::span<const Platform::EnumName> FashionSlot();
};

}  // namespace Ombrel::Data
