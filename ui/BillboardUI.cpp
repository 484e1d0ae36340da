#include "ui/BillboardUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"

namespace Ombrel::UI {

using Platform::Vector3;

void BillboardUI::Start() { mainCam = Platform::Camera::main(); }

void BillboardUI::LateUpdate() {
  if (!mainCam) mainCam = Platform::Camera::main();
  if (!mainCam) return;
  Platform::Transform* self = transform();
  const Platform::Transform* eye = mainCam->transform();
  switch (mode) {
    case BillboardMode::Full:
      self->LookAt(self->position() + eye->forward(), eye->up());
      break;
    case BillboardMode::YAxisOnly: {
      const Vector3 at{eye->position().x, self->position().y, eye->position().z};
      self->LookAt(at);
      self->Rotate({0.0f, 180.0f, 0.0f});
      break;
    }
  }
}

}  // namespace Ombrel::UI
