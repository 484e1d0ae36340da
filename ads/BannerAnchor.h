#pragma once
namespace Ombrel::Controller {

// Where the banner sits on the screen.
enum class BannerAnchor {
  None = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomLeft = 3,
  BottomRight = 4,
  TopCenter = 5,
  BottomCenter = 6,
  CenterLeft = 7,
  CenterRight = 8
};

}  // namespace Ombrel::Controller
