#pragma once
// The template of one defensive-bar cell: a square toggle with the item's icon, its count below, and a frame that
// lights while the cell is selected. Register makes it available as kName.
#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class DefensiveCellTemplate {
 public:
  static constexpr const char* kName = "DefensiveCell";
  static void Register();
  static Platform::GameObject* Build();
};

}  // namespace Hoardmania::Scenes
