/*
 * Cameras enter RenderWorld on construction and leave it on destruction, and the static lookups
 * walk that list. The projections share HalfExtents, which reads the screen size on each call, so
 * results follow a resize. ScreenToWorldPoint undoes WorldToScreenPoint, and ScreenPointToRay is
 * built from two calls to it.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/input/Screen.h"
#include "platform/render/RenderWorld.h"

namespace Platform {

namespace {
constexpr float kMinDepth = 1e-6f;
// Keeps the sign while moving depths near zero out to 1e-6, so the perspective divide never meets
// zero; exactly zero counts as in front.
float SafeDepth(float z) { return std::fabs(z) < kMinDepth ? (z < 0 ? -kMinDepth : kMinDepth) : z; }
}  // namespace

Camera::Camera() { RenderWorld::Enter(this); }
Camera::~Camera() { RenderWorld::Leave(this); }

Camera* Camera::main() {
  Engine* e = Engine::currentOrNull();
  if (e == nullptr) return nullptr;
  for (Camera* c : e->GetSystem<RenderWorld>().cameras())
    if (c->isActiveAndEnabled() && !c->IsDestroying() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Engine* e = Engine::currentOrNull();
  if (e == nullptr) return out;
  for (Camera* c : e->GetSystem<RenderWorld>().cameras())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// At 0 degrees the half height would be zero and the projection would divide by it; towards 180
// the tangent grows without bound.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector2 Camera::HalfExtents() const {
  // A 60 degree field of view gives tan(30) = 0.577 per unit of distance.
  float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 view = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  Vector2 half = HalfExtents();
  float divide = orthographic_ ? 1.0f : SafeDepth(view.z);
  float ndcX = view.x / (divide * half.x);
  float ndcY = view.y / (divide * half.y);
  // Returns the true depth, not the adjusted divisor, so the result can be fed back to
  // ScreenToWorldPoint.
  return {(ndcX * 0.5f + 0.5f) * pixelWidth(), (ndcY * 0.5f + 0.5f) * pixelHeight(), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 half = HalfExtents();
  float ndcX = screen.x / pixelWidth() * 2.0f - 1.0f;
  float ndcY = screen.y / pixelHeight() * 2.0f - 1.0f;
  // In perspective a z of 0 puts every pixel at the camera's own position.
  float scale = orthographic_ ? 1.0f : screen.z;
  Vector3 view{ndcX * half.x * scale, ndcY * half.y * scale, screen.z};
  return transform()->position() + transform()->rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, near_});
  if (orthographic_) return {origin, transform()->forward()};
  // A second point through the same pixel, one unit deeper. Off centre the two lie more than one
  // unit apart, hence the normalizing.
  Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, near_ + 1.0f});
  return {origin, (farPoint - origin).normalized()};
}

}  // namespace Platform
