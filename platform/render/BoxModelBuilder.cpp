/*
 * Works in two passes tied together by position: bones become objects while a map records where
 * each name sits in the bone list, then boxes look up their bone in that map and store the
 * position. The renderer receives the same list, so its order must not change between the passes.
 */
#include "platform/render/BoxModelBuilder.h"

#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Platform {

SkinnedMeshRenderer* BoxModelBuilder::Build(const ModelDescription& model, Transform* root, MaterialRef material) {
  if (root == nullptr) return nullptr;
  int layer = root->gameObject()->layer();
  std::map<std::string, int> index;
  std::vector<Transform*> bones;
  bool orphan = false;
  for (const BoneDescription& b : model.bones) {
    // Only bones built so far can be found, so a child listed before its parent counts as an
    // orphan. An empty parent name means the root and raises no warning.
    auto parent = index.find(b.parent);
    Transform* parentTransform = root;
    if (parent != index.end())
      parentTransform = bones[parent->second];
    else if (!b.parent.empty())
      orphan = true;
    GameObject* go = GameObject::Create(b.name, parentTransform);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(b.localPosition);
    // The size is taken before the push, so it is the new bone's position. A repeated name
    // overwrites the entry: later children and all boxes go to the last bone so named.
    index[b.name] = static_cast<int>(bones.size());
    bones.push_back(go->transform());
  }
  if (orphan) Log::Warning("Model '" + model.name + "': a bone names an unknown parent; placed under the root");

  auto mesh = std::make_shared<Mesh>();
  mesh->name = model.name;
  bool dropped = false;
  for (const BoxDescription& box : model.boxes) {
    auto bone = index.find(box.bone);
    if (bone == index.end()) {
      dropped = true;
      continue;
    }
    mesh->boxes.push_back({bone->second, box.center, box.size, box.rotation, box.color});
  }
  if (dropped) Log::Warning("Model '" + model.name + "': a box names an unknown bone; dropped");

  GameObject* meshObject = GameObject::Create("Mesh", root);
  meshObject->SetLayer(layer);
  auto* smr = meshObject->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(mesh);
  smr->SetBones(bones);
  smr->SetRootBone(bones.empty() ? nullptr : bones.front());
  if (material) smr->SetSharedMaterial(std::move(material));
  return smr;
}

Transform* BoxModelBuilder::FindBone(Transform* root, const std::string& name) {
  if (root == nullptr) return nullptr;
  if (root->gameObject()->name() == name) return root;
  for (Transform* child : root->children())
    if (Transform* found = FindBone(child, name)) return found;
  return nullptr;
}

}  // namespace Platform
