#pragma once
// Which way up the device is held, as the window backend reports it. AutoRotation is what a device reports while the
// application lets the sensor decide; Unknown is what it reports before it can tell (or when it never can).
namespace Platform {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

}  // namespace Platform
