#pragma once
// The bot catalogue's templates: the popup ("PopupCategoryBot", built inactive as the popup registry expects) with its
// close button, the four grade filters in one group (Normal on), the card grid and the preview area, and its card
// ("CategoryCard": a toggle over the border, the header with the name, the icon with the rainbow image over it, and
// the income). The preview's stand is an object far below the city, on the preview layer, beside the popup, seen by
// a camera of its own that draws only that layer into the preview area.
namespace Hoardmania::Scenes {

class CategoryPopupTemplate {
 public:
  static constexpr const char* kCard = "CategoryCard";
  static void Register();
};

}  // namespace Hoardmania::Scenes
