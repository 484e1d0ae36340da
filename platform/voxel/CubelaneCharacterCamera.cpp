// The orbit camera of the character controller base.
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/voxel/CubelaneCharacterControllerBase.h"
#include "platform/voxel/CubelaneInputController.h"

namespace Platform {

namespace {

constexpr float kNearSkin = 0.02f;       // kept between the near plane's corners and a wall
constexpr float kBodyClearance = 0.1f;   // kept between the camera and the character's capsule
constexpr float kCloseView = 1.2f;       // nearer than this to the pivot, the character's body would fill the view

// How far the corners of the near plane lie from the eye: a sphere of this radius around the camera holds the whole
// near plane, so a camera whose sphere touches no wall draws no wall cut open.
float NearPlaneReach(const Camera& camera) {
  const float near = std::max(0.0f, camera.nearClipPlane());
  if (camera.orthographic()) return near;
  const float halfHeight = std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * std::max(0.01f, camera.aspect());
  return near * std::sqrt(1.0f + halfHeight * halfHeight + halfWidth * halfWidth);
}

// How far a sphere of `radius` travels from `origin` along `direction` (at most `distance`) before it meets a solid
// collider on the layers that stops the character (on layer `self`); trigger volumes, and gates that let the character
// through, are looked through.
float FreeRun(Vector3 origin, Vector3 direction, float distance, float radius, int32_t mask, int self) {
  RaycastHit hit;
  if (!Physics::SphereCast(origin, radius, direction, hit, distance, mask, QueryTriggerInteraction::Ignore, self))
    return distance;
  return std::max(0.0f, hit.distance - kNearSkin);
}

float DistanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float length = ab.sqrMagnitude();
  const float t = length > 1e-8f ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / length) : 0.0f;
  return (point - (a + ab * t)).magnitude();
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

int32_t CubelaneCharacterControllerBase::CameraBlockingMask() const {
  return cameraBlockingLayers != 0 ? cameraBlockingLayers : LayerMask::GetMask({"Default", "Voxel", "Floor"});
}

bool CubelaneCharacterControllerBase::InsideCapsule(Vector3 point, float clearance) const {
  const CapsuleCollider* body = capsule.get();
  if (body == nullptr) return false;
  const Transform* t = transform();
  const float radius = body->radius() + clearance;
  const float half = std::max(0.0f, body->height() * 0.5f - body->radius());
  const Vector3 centre = t->TransformPoint(body->center());
  return DistanceToSegment(point, centre - t->up() * half, centre + t->up() * half) < radius;
}

// Where the camera goes, looking along `orbit`: as far back as asked, in front of the first wall behind the pivot.
// When a wall leaves no room outside the character's capsule, the camera rises over the head and looks on from
// there. Characters (everything off the blocking layers) never pull the camera in, nor does what the character walks
// through.
Vector3 CubelaneCharacterControllerBase::CameraPlace(const Camera& camera, Vector3 back) const {
  const int32_t mask = CameraBlockingMask();
  const int self = gameObject()->layer();
  const float reach = NearPlaneReach(camera) + kNearSkin;
  const Vector3 pivot = transform()->position() + Vector3::up() * cameraPivotHeight;
  const Vector3 behind = pivot + back * FreeRun(pivot, back, cameraDistance, reach, mask, self);
  if (!InsideCapsule(behind, kBodyClearance)) return behind;
  const CapsuleCollider* body = capsule.get();
  const float top = body != nullptr ? body->center().y + body->height() * 0.5f : cameraPivotHeight;
  const float rise = std::max(0.0f, top + kBodyClearance + reach - cameraPivotHeight);
  const Vector3 over = pivot + Vector3::up() * FreeRun(pivot, Vector3::up(), rise, reach, mask, self);
  const Vector3 overBehind = over + back * FreeRun(over, back, cameraDistance, reach, mask, self);
  return InsideCapsule(overBehind, kBodyClearance) ? over : overBehind;
}

void CubelaneCharacterControllerBase::OrbitCamera() {
  Camera* camera = m_Camera.get();
  if (camera == nullptr) return;
  cameraPitch = Mathf::Clamp(cameraPitch, minPitch, maxPitch);
  cameraDistance = Mathf::Clamp(cameraDistance, minCameraDistance, maxCameraDistance);
  const Quaternion orbit = Quaternion::Euler(cameraPitch, cameraYaw, 0.0f);
  const Vector3 place = CameraPlace(*camera, orbit * Vector3::back());
  camera->transform()->SetPositionAndRotation(place, orbit);
  const Vector3 pivot = transform()->position() + Vector3::up() * cameraPivotHeight;
  const bool close = (place - pivot).magnitude() < kCloseView;
  if (close == cameraCloseToBody_) return;
  cameraCloseToBody_ = close;
  OnCameraCloseToBody(close);
}

}  // namespace Platform
