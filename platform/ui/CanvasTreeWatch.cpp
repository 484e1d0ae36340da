#include "platform/ui/CanvasTreeWatch.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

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
  TakeNode(root->transform());
  taken_ = true;
}

void CanvasTreeWatch::TakeNode(const Transform* t) {
  const GameObject* go = t->gameObject();
  Node node;
  node.id = t->GetInstanceID();
  node.lastComponentId = LastComponentId(go);
  node.componentCount = ComponentCount(go);
  node.childCount = static_cast<uint32_t>(t->children().size());
  node.local = {t->localPosition().x, t->localPosition().y};
  node.active = go->activeSelf();
  if (go->GetComponent<ContentSizeFitter>() != nullptr || go->GetComponent<LayoutGroup>() != nullptr) {
    for (ContentSizeFitter* f : go->GetComponents<ContentSizeFitter>()) parts_.push_back({f, f->enabled()});
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>()) parts_.push_back({g, g->enabled()});
    node.partCount = static_cast<uint32_t>(go->GetComponents<ContentSizeFitter>().size() +
                                           go->GetComponents<LayoutGroup>().size());
  }
  nodes_.push_back(node);
  for (const Transform* child : t->children()) TakeNode(child);
}

bool CanvasTreeWatch::Matches(const RectTransform* root) const {
  if (!taken_ || !MatchAbove(root)) return false;
  size_t node = 0;
  size_t part = 0;
  return MatchNode(root->transform(), node, part) && node == nodes_.size();
}

bool CanvasTreeWatch::MatchAbove(const RectTransform* root) const {
  const Transform* p = root->transform()->parent();
  if ((p != nullptr) != above_.present) return false;
  if (p == nullptr) return true;
  const GameObject* go = p->gameObject();
  if (p->GetInstanceID() != above_.id || ComponentCount(go) != above_.componentCount ||
      LastComponentId(go) != above_.lastComponentId)
    return false;
  return !above_.hasRect || go->GetComponent<RectTransform>()->rect() == above_.rect;
}

// The component list is compared before the recorded layout parts are read: while it is unchanged they are alive.
bool CanvasTreeWatch::MatchNode(const Transform* t, size_t& index, size_t& part) const {
  if (index >= nodes_.size()) return false;
  const Node& node = nodes_[index++];
  const GameObject* go = t->gameObject();
  const Vector3 local = t->localPosition();
  if (t->GetInstanceID() != node.id || go->activeSelf() != node.active || ComponentCount(go) != node.componentCount ||
      LastComponentId(go) != node.lastComponentId || local.x != node.local.x || local.y != node.local.y)
    return false;
  for (uint32_t i = 0; i < node.partCount; ++i, ++part)
    if (parts_[part].behaviour->enabled() != parts_[part].enabled) return false;
  const std::vector<Transform*>& children = t->children();
  if (children.size() != node.childCount) return false;
  for (const Transform* child : children)
    if (!MatchNode(child, index, part)) return false;
  return true;
}

}  // namespace Platform
