// The orbit camera of the character controller base.
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/voxel/CubelaneCharacterControllerBase.h"
#include "platform/voxel/CubelaneInputController.h"

namespace Platform {

void CubelaneCharacterControllerBase::SnapCameraBehind() {
  cameraYaw = transform()->eulerAngles().y;
  OrbitCamera();
}

void CubelaneCharacterControllerBase::LateUpdate() {
  if (useThirdPartyController) return;
  if (CubelaneInputController* input = Input(); input != nullptr && input->isActiveAndEnabled()) {
    cameraYaw = Mathf::Repeat(cameraYaw + input->mouseX * orbitDegreesPerUnit, 360.0f);
    cameraPitch -= input->mouseY * orbitDegreesPerUnit;
  }
  OrbitCamera();
}

void CubelaneCharacterControllerBase::OrbitCamera() {
  Camera* camera = m_Camera.get();
  if (camera == nullptr) return;
  cameraPitch = Mathf::Clamp(cameraPitch, minPitch, maxPitch);
  cameraDistance = Mathf::Clamp(cameraDistance, minCameraDistance, maxCameraDistance);
  const Vector3 pivot = transform()->position() + Vector3::up() * cameraPivotHeight;
  const Quaternion orbit = Quaternion::Euler(cameraPitch, cameraYaw, 0.0f);
  camera->transform()->SetPositionAndRotation(pivot - orbit * Vector3::forward() * cameraDistance, orbit);
}

}  // namespace Platform
