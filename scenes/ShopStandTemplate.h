#pragma once
// The defensive-item shop's stand on the city's street: a counter under an awning, a trigger the avatar walks into
// (tagged "ShopDefensive") and the shop's restock clock. Where it stands is data of the main scene.
#include "platform/engine/Vector3.h"
#include "world/ShopController.h"

namespace Hoardmania::Scenes {

class ShopStandTemplate {
 public:
  static constexpr const char* kName = "ShopDefensive";
  static Ombrel::Building::ShopController* Build(Platform::Vector3 position);
};

}  // namespace Hoardmania::Scenes
