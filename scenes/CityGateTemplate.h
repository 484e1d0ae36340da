#pragma once
// The street gates the city-map generator places on "S" and "E" cells: an arch to look at, with nothing that
// collides, so the street under it stays open and the navigation mesh ignores it.
#include "platform/engine/GameObject.h"

namespace Hoardmania::Scenes {

class CityGateTemplate {
 public:
  static constexpr const char* kStart = "GateStart";
  static constexpr const char* kEnd = "GateEnd";
  static void Register();
  static Platform::GameObject* Build(bool start);
};

}  // namespace Hoardmania::Scenes
