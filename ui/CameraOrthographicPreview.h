#pragma once
// A preview camera sized to the screen: 0.2 s of game time after each enabling it turns orthographic with a half
// height of screen height x 0.5 / 100 / ratio.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/render/Camera.h"

namespace Pellor::Helper {

class CameraOrthographicPreview : public Platform::Behaviour {
 public:
  float ratio = 4.5f;
  Platform::Handle<Platform::Camera> _camera;

  void SetCameraOthographicSize();
  void Start() override;
  void OnEnable() override;
};

}  // namespace Pellor::Helper
