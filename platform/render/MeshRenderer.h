#pragma once
// Draws the mesh of the MeshFilter on its object, every box in the object's own space.
#include "platform/render/Renderer.h"

namespace Platform {

class MeshRenderer : public Renderer {
 public:
  std::vector<WorldBox> WorldBoxes() const override;
  // The copy shares the original's materials and mesh; it owns no material instance of its own.
  Component* CopyTo(GameObject& target) const override;
};

}  // namespace Platform
