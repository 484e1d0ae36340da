#pragma once
// Draws box models: all lit boxes in one instanced call, the unlit ones in another, then the outlines (each outlined
// model marks its silhouette in the stencil buffer and a slightly grown copy is drawn in the outline colour where the
// mark is not), then the time-colour overlays blended over their boxes. Boxes wholly outside the view are skipped.
// Needs the GL context current for its whole life and a stencil buffer for outlines.
#include <vector>

#include "platform/backend/sdl/BoxModel.h"
#include "platform/backend/sdl/GlProgram.h"
#include "platform/backend/sdl/SceneLighting.h"
#include "platform/engine/Matrix4x4.h"

namespace Platform::Sdl {

class BoxRenderer {
 public:
  BoxRenderer();
  ~BoxRenderer();
  BoxRenderer(const BoxRenderer&) = delete;
  BoxRenderer& operator=(const BoxRenderer&) = delete;

  // Returns the number of boxes drawn.
  int Draw(const std::vector<BoxModel>& models, const Matrix4x4& viewProjection, Vector3 cameraPosition,
           const SceneLighting& lighting, float timeSeconds);

 private:
  struct Instance {
    float columns[16];
    float colour[4];
  };
  void Collect(const BoxModel& model, const class Frustum& frustum, Color colourOverride, bool useOverride,
               std::vector<Instance>& out) const;
  void DrawInstances(const std::vector<Instance>& instances, int mode, float grow);

  GlProgram program_;
  unsigned vao_ = 0;
  unsigned cubeBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned instanceBuffer_ = 0;
  std::vector<Instance> scratch_;
};

}  // namespace Platform::Sdl
