#pragma once
// The catalogue's HUD counter ("unlocked/all"), a small label under the HUD's catalogue button ("BtnCategoryBot").
// Nothing is added when the HUD has no such button.
namespace Hoardmania::Scenes {

class CategoryCounter {
 public:
  static constexpr const char* kButton = "BtnCategoryBot";
  static void Attach();
};

}  // namespace Hoardmania::Scenes
