/*
 * Builds the camera's view and projection matrices, and runs a world point through both to get
 * screen pixels.
 */
#include "platform/backend/sdl/CameraView.h"

namespace Platform::Sdl {

Matrix4x4 CameraView::ViewMatrix() const {
  return Matrix4x4::TRS(position, rotation, Vector3::one()).inverse();
}

Matrix4x4 CameraView::ProjectionMatrix(float aspect) const {
  // Zero would divide by zero in the orthographic scale and a negative aspect would mirror x, so
  // both count as square.
  if (aspect <= 0.0f) aspect = 1.0f;
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect, nearClip, farClip);
  Matrix4x4 out;
  float h = orthographicSize > 0.0f ? orthographicSize : 1.0f;
  out.m[0][0] = 1.0f / (h * aspect);
  out.m[1][1] = 1.0f / h;
  // Depth runs linearly from -1 at nearClip to 1 at farClip: with planes 1 and 3 the scale is 1
  // and the offset -2.
  out.m[2][2] = 2.0f / (farClip - nearClip);
  out.m[3][2] = -(farClip + nearClip) / (farClip - nearClip);
  return out;
}

Vector3 CameraView::WorldToScreen(Vector3 world, float widthPx, float heightPx) const {
  Vector3 view = ViewMatrix().MultiplyPoint3x4(world);
  Vector3 ndc = ProjectionMatrix(heightPx > 0 ? widthPx / heightPx : 1.0f).MultiplyPoint(view);
  return {(ndc.x * 0.5f + 0.5f) * widthPx, (ndc.y * 0.5f + 0.5f) * heightPx, view.z};
}

}  // namespace Platform::Sdl
