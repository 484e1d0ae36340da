#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace Platform {

class MeshFilter : public Component {
 public:
  const MeshRef& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshRef mesh) { mesh_ = std::move(mesh); }
  Component* CopyTo(GameObject& target) const override;

 private:
  MeshRef mesh_;
};

}  // namespace Platform
