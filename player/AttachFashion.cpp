/*
 * Fills an attach point with one fashion piece, tracked in objAttach. Both attach methods first
 * destroy the tracked piece, so passing null simply empties the point.
 */
#include "player/AttachFashion.h"

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace Ombrel::Fashion {

using Platform::GameObject;
using Platform::SkinnedMeshRenderer;

namespace {
void DestroyAttached(Platform::Handle<GameObject>& attached) {
  if (GameObject* old = attached.get()) Platform::Object::Destroy(old);
  attached.Reset();
}
}  // namespace

void AttachFashion::SetAttachRenderer(GameObject* attach) {
  DestroyAttached(objAttach);
  if (attach == nullptr) return;
  auto* renderer = attach->GetComponentInChildren<SkinnedMeshRenderer>(true);
  // By now the previous piece is gone, so this exit leaves the point empty and the rejected object
  // untracked.
  if (renderer == nullptr) {
    Platform::Log::Error("khong co skinned mesh renderer");
    return;
  }
  // Without a skinned mesh on this object, the piece keeps the bones it came with.
  if (auto* own = GetComponent<SkinnedMeshRenderer>()) {
    renderer->SetBones(own->bones());
    renderer->SetRootBone(own->rootBone());
  }
  renderer->SetUpdateWhenOffscreen(true);
  objAttach = attach;
}

void AttachFashion::SetAttachParent(GameObject* attach) {
  DestroyAttached(objAttach);
  if (attach == nullptr) return;
  objAttach = attach;
  Platform::Transform* t = attach->transform();
  t->SetParent(transform(), false);
  // Local values are relative to the parent, so they are reset after SetParent.
  t->SetLocalPosition(Platform::Vector3::zero());
  t->SetLocalScale(Platform::Vector3::one());
  t->SetLocalRotation(Platform::Quaternion::identity());
}

void AttachFashion::SetShowHideAttach(bool enable) {
  if (GameObject* attached = objAttach.get()) attached->SetActive(enable);
}

}  // namespace Ombrel::Fashion
