/*
 * Finds the camera on its own object when first needed and sizes it in a delayed call, not at
 * once.
 */
#include "ui/CameraOrthographicPreview.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"

namespace Pellor::Helper {

void CameraOrthographicPreview::Start() {
  if (!_camera) _camera = GetComponent<Platform::Camera>();
}

void CameraOrthographicPreview::OnEnable() {
  Invoke("SetCameraOthographicSize", 0.2f, [this] { SetCameraOthographicSize(); });
}

void CameraOrthographicPreview::SetCameraOthographicSize() {
  if (!_camera) _camera = GetComponent<Platform::Camera>();
  if (!_camera || ratio == 0.0f) return;
  _camera->SetOrthographic(true);
  // With ratio 4.5 and a screen 1080 pixels high the size is 1080 * 0.5 / 100 / 4.5 = 1.2.
  _camera->SetOrthographicSize(static_cast<float>(Platform::Screen::height()) * 0.5f / 100.0f / ratio);
}

}  // namespace Pellor::Helper
