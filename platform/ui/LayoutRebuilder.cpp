/*
 * Walks a subtree depth first, so a parent is measured only after the layouts inside it have set
 * their sizes, and then syncs the tree from the root.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {
// Most nodes hold neither; they are passed without building component lists (GetComponent answers are remembered).
bool HasLayoutParts(const GameObject* node) {
  return node->GetComponent<ContentSizeFitter>() != nullptr || node->GetComponent<LayoutGroup>() != nullptr;
}

void Rebuild(GameObject* node) {
  // Stops the whole branch, not just this node.
  if (!node->activeSelf()) return;
  for (Transform* child : node->transform()->children()) Rebuild(child->gameObject());
  if (!HasLayoutParts(node)) return;
  // Fitting comes first because Arrange aligns children within the object's own size.
  for (ContentSizeFitter* f : node->GetComponents<ContentSizeFitter>())
    if (f->enabled()) f->Fit();
  for (LayoutGroup* g : node->GetComponents<LayoutGroup>())
    if (g->enabled()) g->Arrange();
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (root == nullptr) return;
  Rebuild(root->gameObject());
  // Runs even when the walk changed nothing, so pending outside moves are still taken in.
  root->SyncTree();
}

}  // namespace Platform
