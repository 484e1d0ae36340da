/*
 * Places a MeshFilter's boxes in the world through the object's transform, and copies both
 * component types onto another object. The matrix is read afresh on each WorldBoxes call, so
 * nothing is cached when the object moves.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace Platform {

std::vector<WorldBox> MeshRenderer::WorldBoxes() const {
  auto* filter = GetComponent<MeshFilter>();
  if (filter == nullptr || !filter->sharedMesh()) return {};
  Matrix4x4 space = transform()->localToWorldMatrix();
  std::vector<WorldBox> out;
  out.reserve(filter->sharedMesh()->boxes.size());
  for (const MeshBox& box : filter->sharedMesh()->boxes) out.push_back(PlaceBox(space, box));
  return out;
}

Component* MeshRenderer::CopyTo(GameObject& target) const {
  auto* copy = target.AddComponent<MeshRenderer>();
  // Installed as shared slots, so the copy's first material() call clones rather than handing out
  // the original's instance.
  copy->SetSharedMaterials(sharedMaterials());
  copy->SetEnabled(enabled());
  copy->SetShadowCastingMode(shadowCastingMode());
  copy->SetReceiveShadows(receiveShadows());
  copy->SetSortingOrder(sortingOrder());
  return copy;
}

Component* MeshFilter::CopyTo(GameObject& target) const {
  auto* copy = target.AddComponent<MeshFilter>();
  copy->SetSharedMesh(sharedMesh());
  return copy;
}

}  // namespace Platform
