#pragma once
// Everything one frame draws besides the voxel chunks (which ChunkRenderer keeps between frames): the camera, the
// light and sky, box models, particles and the 2D layer. Filled fresh each frame from the scene; plain data.
#include <vector>

#include "platform/backend/sdl/BoxModel.h"
#include "platform/backend/sdl/CameraView.h"
#include "platform/backend/sdl/SceneLighting.h"
#include "platform/backend/sdl/SpriteParticle.h"
#include "platform/backend/sdl/UiDrawList.h"

namespace Platform::Sdl {

struct FrameScene {
  CameraView camera;
  SceneLighting lighting;
  bool drawWorld = true;   // false: sky and 2D layer only (no camera in the scene yet)
  bool drawChunks = true;  // the camera draws the voxel chunks' layer
  std::vector<BoxModel> models;
  std::vector<SpriteParticle> particles;
  UiDrawList ui;
  // What the cameras shown in UI rectangles see (their ui and chunks unused), in the order the UI draws them.
  std::vector<FrameScene> cameraViews;
};

}  // namespace Platform::Sdl
