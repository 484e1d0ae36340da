#pragma once
// Vehicles: a board or a mount to look at under the avatar, carrying the VehicleController marker and its mount point.
namespace Hoardmania::Scenes {

class VehicleTemplate {
 public:
  static void Register();
};

}  // namespace Hoardmania::Scenes
