/*
 * Holds the object tag texts as compile-time constants, so code that sets a tag and code that
 * compares it can share one spelling.
 */
#pragma once
// Object tags shared by triggers and queries.
namespace Ombrel::Utils {

struct TagName {
  static constexpr const char* Tag_Player = "Player";
  static constexpr const char* Tag_House = "House";
  static constexpr const char* Tag_Item = "Item";
  static constexpr const char* Tag_Slot = "Slot";
  static constexpr const char* Tag_Bot = "Bot";
  // The text is "Gate" alone, shorter than the constant's name suggests.
  static constexpr const char* Tag_Gate_House = "Gate";
  static constexpr const char* Tag_Npc = "Npc";
  static constexpr const char* Tag_ShopDefensive = "ShopDefensive";
};

}  // namespace Ombrel::Utils
