#pragma once
// Turns a ModelDescription into scene objects under a root: one child object per bone (named as the bone, on the
// root's layer, parents before children), and a child object "Mesh" carrying a SkinnedMeshRenderer whose bones are
// the bones in the order they are listed, whose root bone is the first bone and whose mesh binds every box to its
// bone. Attach points are then found by bone name (FindBone, or any search of the root's children by name). A bone
// whose parent is unknown goes under the root, a box whose bone is unknown is dropped; both are logged once per build
// with the model's name.
#include <string>

#include "platform/engine/Transform.h"
#include "platform/render/ModelDescription.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Platform {

class BoxModelBuilder {
 public:
  static SkinnedMeshRenderer* Build(const ModelDescription& model, Transform* root, MaterialRef material = nullptr);
  // Depth first below root (root itself included), exact name; nullptr when absent.
  static Transform* FindBone(Transform* root, const std::string& name);
};

}  // namespace Platform
