#pragma once
// Draws particles as camera-facing soft round sprites in one instanced, alpha-blended call that tests depth but
// does not write it (so sprites never hide each other or the world behind them). Needs the GL context current.
#include <vector>

#include "platform/backend/sdl/GlProgram.h"
#include "platform/backend/sdl/SpriteParticle.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"

namespace Platform::Sdl {

class SpriteRenderer {
 public:
  SpriteRenderer();
  ~SpriteRenderer();
  SpriteRenderer(const SpriteRenderer&) = delete;
  SpriteRenderer& operator=(const SpriteRenderer&) = delete;

  int Draw(const std::vector<SpriteParticle>& particles, const Matrix4x4& viewProjection, Quaternion cameraRotation);

 private:
  GlProgram program_;
  unsigned vao_ = 0;
  unsigned cornerBuffer_ = 0;
  unsigned instanceBuffer_ = 0;
  std::vector<float> scratch_;
};

}  // namespace Platform::Sdl
