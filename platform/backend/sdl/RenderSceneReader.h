#pragma once
// Reads what the engine's render world holds into a FrameScene: the main camera (the first camera when none is
// tagged "MainCamera"; no camera: sky only), the sky colour ("Skybox/Procedural" sky material by its "_SkyTint" or
// main colour, else the camera's background), every enabled renderer on an active object in a layer the camera
// draws as a box model (box colours tinted by the first material's colour and covered by it as far as its "_Cover"
// says; the overlay shader and "Unlit/Color" choose their looks), the outline of every highlighted, enabled, active
// highlight effect, and the particles of every playing particle system. Models below an enabled animator are drawn
// in the pose AnimatorPoser gives them (the scene's bones are not moved). Reads only; runs after the engine's frame.
// Returns the camera it used.
#include "platform/backend/sdl/FrameScene.h"

namespace Platform {
class Camera;
class RenderWorld;
}

namespace Platform::Sdl {

class RenderSceneReader {
 public:
  static const Camera* Read(const RenderWorld& world, float gameTime, FrameScene& out);
  // What one given camera sees, for drawing into a UI rectangle: its models and particles over its background
  // colour, no chunks, no fog.
  static void ReadView(const RenderWorld& world, const Camera& camera, float gameTime, FrameScene& out);

 private:
  static void ReadCamera(const RenderWorld& world, const Camera& camera, float gameTime, FrameScene& out);
};

}  // namespace Platform::Sdl
