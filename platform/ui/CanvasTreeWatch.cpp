/*
 * Records a canvas tree as a flat list of nodes and later checks whether the live tree still reads
 * the same. Take walks the tree recursively, writing nodes_ depth first and the enabled flags of
 * layout parts into parts_; Matches then goes through both lists in that same order, without
 * recursion. The raw pointers in the record do not keep anything alive, so the order of the checks
 * in Matches decides which of them may be read.
 */
#include "platform/ui/CanvasTreeWatch.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// Needs a non-empty component list, since back() has no meaning on an empty one.
uint32_t LastComponentId(const GameObject* go) { return go->components().back()->GetInstanceID(); }
uint32_t ComponentCount(const GameObject* go) { return static_cast<uint32_t>(go->components().size()); }

}  // namespace

void CanvasTreeWatch::Take(const RectTransform* root) {
  nodes_.clear();
  parts_.clear();
  above_ = Above{};
  if (const Transform* p = root->transform()->parent()) {
    const GameObject* go = p->gameObject();
    const RectTransform* rect = go->GetComponent<RectTransform>();
    above_ = {p->GetInstanceID(), LastComponentId(go), ComponentCount(go), true, rect != nullptr,
              rect != nullptr ? rect->rect() : Rect{}};
  }
  TakeNode(root->transform(), 0, 0);
  taken_ = true;
}

void CanvasTreeWatch::TakeNode(const Transform* t, uint32_t parent, uint32_t ordinal) {
  const GameObject* go = t->gameObject();
  Node node;
  node.transform = t;
  node.parent = parent;
  node.ordinal = ordinal;
  node.id = t->GetInstanceID();
  node.lastComponentId = LastComponentId(go);
  node.componentCount = ComponentCount(go);
  node.childCount = static_cast<uint32_t>(t->children().size());
  node.local = {t->localPosition().x, t->localPosition().y};
  node.active = go->activeSelf();
  if (go->GetComponent<ContentSizeFitter>() != nullptr || go->GetComponent<LayoutGroup>() != nullptr) {
    // Fitters go in before groups, and all of them before any child's parts. Matches has no
    // per-node offset into parts_ and finds a node's entries only by counting partCount along the
    // way.
    for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>()) parts_.push_back({f, f->enabled()});
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>()) parts_.push_back({g, g->enabled()});
    node.partCount = static_cast<uint32_t>(go->GetComponents<ContentSizeFitter>().size() +
                                           go->GetComponents<LayoutGroup>().size());
  }
  // The index is taken before the push and handed to the children; a reference to the node would
  // dangle once their own pushes grow the vector.
  const auto self = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back(node);
  for (uint32_t i = 0; i < node.childCount; ++i) TakeNode(t->children()[i], self, i);
}

// A flat pass over the record, parents first: a node's recorded Transform is only read once its parent matched (so
// the parent is alive with as many children as before) and holds it at the same place, which means it is alive too.
// The component list is compared before the recorded layout parts are read: while it is unchanged they are alive.
bool CanvasTreeWatch::Matches(const Transform* root) const {
  // A taken record holds at least the root's node, so front() is valid. Comparing the root's
  // pointer here covers node 0, which the parent check in the loop skips.
  if (!taken_ || !MatchAbove(root) || nodes_.front().transform != root) return false;
  size_t part = 0;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    const Transform* t = node.transform;
    // The index is in range because the parent, earlier in the list, has already matched its
    // childCount. Only the pointer is compared, so a freed Transform is not touched; swapping two
    // siblings also fails here.
    if (i > 0 && nodes_[node.parent].transform->children()[node.ordinal] != t) return false;
    const GameObject* go = t->gameObject();
    const Vector3 local = t->localPosition();
    // The id catches a new object that took over a freed one's address, where the pointer alone
    // would look equal.
    if (t->GetInstanceID() != node.id || go->activeSelf() != node.active ||
        ComponentCount(go) != node.componentCount || LastComponentId(go) != node.lastComponentId ||
        local.x != node.local.x || local.y != node.local.y || t->children().size() != node.childCount)
      return false;
    for (uint32_t k = 0; k < node.partCount; ++k, ++part)
      if (parts_[part].behaviour->enabled() != parts_[part].enabled) return false;
  }
  return true;
}

bool CanvasTreeWatch::MatchAbove(const Transform* root) const {
  const Transform* p = root->parent();
  if ((p != nullptr) != above_.present) return false;
  if (p == nullptr) return true;
  const GameObject* go = p->gameObject();
  if (p->GetInstanceID() != above_.id || ComponentCount(go) != above_.componentCount ||
      LastComponentId(go) != above_.lastComponentId)
    return false;
  // The lookup needs no null check: hasRect was recorded with this same component list.
  return !above_.hasRect || go->GetComponent<RectTransform>()->rect() == above_.rect;
}

}  // namespace Platform
