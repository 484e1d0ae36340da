#pragma once
// A camera: its pose is its Transform (looking along +z with +y up, the engine's left-handed convention), its lens
// a vertical field of view (degrees) or an orthographic half-height, its picture the whole screen. The culling mask
// says which object layers it draws (bit n = layer n; build it with LayerMask::GetMask).
// Screen points are pixels with the origin at the bottom left. WorldToScreenPoint returns the distance in front of
// the camera as z (negative behind it, where x and y are mirrored and not meaningful); ScreenToWorldPoint reads z as
// that distance. main() is the first enabled camera, active in the hierarchy and tagged "MainCamera", in creation
// order; nullptr when there is none.
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Ray.h"

namespace Platform {

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  static Camera* main();
  static std::vector<Camera*> allCameras();  // enabled and active, creation order

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);  // clamped to [1, 179]
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool ortho) { orthographic_ = ortho; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  int32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (int32_t(1) << layer)) != 0; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const;

 private:
  // Half extents of the picture at distance 1 (perspective) or absolute (orthographic).
  Vector2 HalfExtents() const;

  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  int32_t cullingMask_ = LayerMask::Everything;
  float depth_ = 0.0f;
  Color background_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace Platform
