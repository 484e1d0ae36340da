/*
 * Pairs each enumerator's spelling with its number in constant tables, which the content loader
 * passes to DataNode's Enum to turn text into a number it then casts.
 */
#include "state/EnumNames.h"

#include <array>

namespace Ombrel::Data {

using Platform::EnumName;

std::span<const EnumName> EnumNames::Rarity() {
  // The array has to be static, here and in the functions below: the returned span only points at
  // it and would dangle if it were a local.
  static constexpr std::array<EnumName, 7> names{
      {{"Common", 0}, {"Rare", 1}, {"Epic", 2}, {"Legendary", 3}, {"Mythic", 4}, {"Secret", 5}, {"Godly", 6}}};
  return names;
}

std::span<const EnumName> EnumNames::Color() {
  static constexpr std::array<EnumName, 4> names{{{"Normal", 0}, {"Golden", 1}, {"Diamond", 2}, {"Rainbow", 3}}};
  return names;
}

std::span<const EnumName> EnumNames::Item() {
  static constexpr std::array<EnumName, 5> names{
      {{"None", 0}, {"Weapon", 1}, {"Pet", 2}, {"Vehicle", 3}, {"Fashion", 4}}};
  return names;
}

std::span<const EnumName> EnumNames::Bonus() {
  static constexpr std::array<EnumName, 3> names{{{"None", 0}, {"Speed", 1}, {"Income", 2}}};
  return names;
}

std::span<const EnumName> EnumNames::FashionSlot() {
  // The numbers follow Fashion_slot, which jumps from 7 to 10 and 20, so they can't be taken from
  // the position: Model is the ninth entry but has the value 10.
  static constexpr std::array<EnumName, 10> names{{{"Hat", 0},
                                                   {"Face", 1},
                                                   {"Hair", 2},
                                                   {"Pant", 3},
                                                   {"Shirt", 4},
                                                   {"Backpack", 5},
                                                   {"Boot_L", 6},
                                                   {"Boot_R", 7},
                                                   {"Model", 10},
                                                   {"Tail", 20}}};
  return names;
}

}  // namespace Ombrel::Data
