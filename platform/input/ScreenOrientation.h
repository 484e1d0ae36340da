#pragma once
// Which way up the device is held, as the window backend reports it.
namespace Platform {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

}  // namespace Platform
