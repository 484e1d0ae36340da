/*
 * Places each box by its bone's current matrix, falling back to the renderer's own.
 */
#include "platform/render/SkinnedMeshRenderer.h"

namespace Platform {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(bones_.size());
  // Destroyed bones are passed on as nullptr instead of skipped, since dropping one would shift
  // later indices.
  for (const auto& b : bones_) out.push_back(b.get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.assign(bones.begin(), bones.end());
}

std::vector<WorldBox> SkinnedMeshRenderer::WorldBoxes() const {
  if (!mesh_) return {};
  Matrix4x4 own = transform()->localToWorldMatrix();
  std::vector<WorldBox> out;
  out.reserve(mesh_->boxes.size());
  for (const MeshBox& box : mesh_->boxes) {
    // With 3 bones, indices 0 to 2 are looked up; -1 and 3 give nullptr and so the renderer's own
    // space.
    Transform* bone = box.bone >= 0 && box.bone < static_cast<int>(bones_.size()) ? bones_[box.bone].get() : nullptr;
    out.push_back(PlaceBox(bone != nullptr ? bone->localToWorldMatrix() : own, box));
  }
  return out;
}

}  // namespace Platform
