#pragma once
// Where the world is seen from: a camera's pose and lens, as plain data. Looks along its rotation's +z with +y up
// (the engine's left-handed convention); the projection maps into GL clip space.
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Platform::Sdl {

struct CameraView {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units

  Matrix4x4 ViewMatrix() const;
  Matrix4x4 ProjectionMatrix(float aspect) const;
  Matrix4x4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }
  // Screen pixels with the origin at the bottom left; z is the distance in front of the camera (negative: behind).
  Vector3 WorldToScreen(Vector3 world, float widthPx, float heightPx) const;
};

}  // namespace Platform::Sdl
