#pragma once
// The floating label a bot body carries: a world-space canvas turned to the camera with the name, rarity, cost and
// income lines, the Rainbow tag and the speech bubble, and the label component that fills them.
namespace Platform {
class Transform;
}

namespace Hoardmania::Scenes {

class BotLabelTemplate {
 public:
  static void Build(Platform::Transform* labelRoot);
};

}  // namespace Hoardmania::Scenes
