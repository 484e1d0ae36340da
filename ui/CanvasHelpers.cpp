/*
 * Compares the screen size with the last one handled on each frame and sets the scaler's mode and
 * match again only when it differs.
 */
#include "ui/CanvasHelpers.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"

namespace Pellor::Helper {

void CanvasHelpers::Awake() {
  if (!canvasScaler) canvasScaler = GetComponent<Platform::CanvasScaler>();
  UpdateCanvasScaler();
  lastWidth = Platform::Screen::width();
  lastHeight = Platform::Screen::height();
}

void CanvasHelpers::Update() {
  const int width = Platform::Screen::width();
  const int height = Platform::Screen::height();
  if (width == lastWidth && height == lastHeight) return;
  UpdateCanvasScaler();
  lastWidth = width;
  lastHeight = height;
}

void CanvasHelpers::UpdateCanvasScaler() {
  if (!canvasScaler) return;
  const int width = Platform::Screen::width();
  // A zero width cannot be divided by, so the scaler keeps its earlier settings.
  if (width <= 0) return;
  canvasScaler->SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  const float aspect = static_cast<float>(Platform::Screen::height()) / static_cast<float>(width);
  // In Portrait, 1080 x 2400 gives 2.22 and matches height, while 1080 x 1920 gives 1.78 and
  // matches width.
  const bool matchHeight = orientation_Type == Orientation_Type::Portrait ? aspect > 1.8f : aspect < 1.2f;
  canvasScaler->SetMatchWidthOrHeight(matchHeight ? 1.0f : 0.0f);
}

}  // namespace Pellor::Helper
