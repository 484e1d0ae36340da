#pragma once
// Draws a mesh whose boxes ride on bones: box.bone indexes `bones`; a box whose bone is -1, out of range or gone is
// placed in this renderer's own space. Bones are weak references: a destroyed bone reads as nullptr and keeps its
// index, so lending the list to another renderer (a fashion piece worn on a body) keeps every box on its bone.
// rootBone is the bone the model is bounded by; updateWhenOffscreen is kept for the drawer.
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

namespace Platform {

class SkinnedMeshRenderer : public Renderer {
 public:
  const MeshRef& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshRef mesh) { mesh_ = std::move(mesh); }
  std::vector<Transform*> bones() const;
  void SetBones(const std::vector<Transform*>& bones);
  Transform* rootBone() const { return rootBone_.get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }
  bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }

  std::vector<WorldBox> WorldBoxes() const override;

 private:
  MeshRef mesh_;
  std::vector<Handle<Transform>> bones_;
  Handle<Transform> rootBone_;
  bool updateWhenOffscreen_ = false;
};

}  // namespace Platform
