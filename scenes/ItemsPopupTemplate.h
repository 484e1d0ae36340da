#pragma once
// The items popup's templates: the popup ("PopupItems", built inactive) with a tab per item type (weapons, pets,
// vehicles, character models), the scrolled card list and the close button bound to a faded hide; and its card
// ("ItemCard": a button with the icon, two bonus slots, the rewarded-ad badge and the equipped mark).
namespace Hoardmania::Scenes {

class ItemsPopupTemplate {
 public:
  static constexpr const char* kCard = "ItemCard";
  static void Register();
};

}  // namespace Hoardmania::Scenes
