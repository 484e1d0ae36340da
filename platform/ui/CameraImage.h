#pragma once
// Shows what a camera sees inside its rectangle (as a camera rendering into a texture that a raw image shows): the
// window draws that camera's box models and particles, over the camera's background colour, into the rectangle's
// screen box at the image's place in the UI drawing order, so UI drawn after it (a popup above) covers it. Voxel
// chunks are not drawn there. The image's colour and canvas-group alpha do not tint the view; alpha 0 hides it. A
// camera shown this way should not be tagged "MainCamera". Headless runs draw nothing.
#include "platform/engine/Handle.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class CameraImage : public Graphic {
 public:
  Camera* camera() const { return camera_.get(); }
  void SetCamera(Camera* camera) { camera_ = camera; }

 private:
  Handle<Camera> camera_;
};

}  // namespace Platform
