// The orbit camera of the character controller base.
#include <algorithm>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/voxel/CubelaneCharacterControllerBase.h"
#include "platform/voxel/CubelaneInputController.h"

namespace Platform {

namespace {

constexpr float kWallClearance = 0.25f;  // how far in front of a wall the camera stops
constexpr int kTriggersSkipped = 4;      // trigger volumes looked through before a solid surface

// The distance along the ray to the first solid surface on the given layers, `distance` when none is nearer.
float FirstSolid(Vector3 origin, Vector3 direction, float distance, int32_t mask) {
  float travelled = 0.0f;
  for (int i = 0; i <= kTriggersSkipped; ++i) {
    RaycastHit hit;
    if (!Physics::Raycast(origin + direction * travelled, direction, hit, distance - travelled, mask)) return distance;
    travelled += hit.distance;
    if (hit.collider == nullptr || !hit.collider->isTrigger()) return travelled;
    travelled += 0.01f;
    if (travelled >= distance) return distance;
  }
  return distance;
}

}  // namespace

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
  const Vector3 back = orbit * Vector3::back();
  // A wall between the character and the camera would hide the character: the camera comes in front of it.
  const float free = FirstSolid(pivot, back, cameraDistance, LayerMask::GetMask({"Default", "Voxel", "Floor"}));
  const float distance = free < cameraDistance ? std::max(0.0f, free - kWallClearance) : cameraDistance;
  camera->transform()->SetPositionAndRotation(pivot + back * distance, orbit);
}

}  // namespace Platform
