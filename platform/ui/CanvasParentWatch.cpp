/*
 * Take records the object directly above a root canvas and Matches compares that record with what
 * stands there now, which lets CanvasRegistry skip the pass of a tree that carries no mark.
 */
#include "platform/ui/CanvasParentWatch.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

uint32_t LastComponentId(const GameObject* go) { return go->components().back()->GetInstanceID(); }
uint32_t ComponentCount(const GameObject* go) { return static_cast<uint32_t>(go->components().size()); }

}  // namespace

// Starting from a blank record drops the previous parent's values; a root with no parent is
// recorded as taken but not present, and matches only while it still has none.
void CanvasParentWatch::Take(const RectTransform* root) {
  *this = CanvasParentWatch{};
  taken_ = true;
  const Transform* p = root->transform()->parent();
  if (p == nullptr) return;
  const GameObject* go = p->gameObject();
  const RectTransform* rect = go->GetComponent<RectTransform>();
  id_ = p->GetInstanceID();
  lastComponentId_ = LastComponentId(go);
  componentCount_ = ComponentCount(go);
  present_ = true;
  hasRect_ = rect != nullptr;
  if (hasRect_) rect_ = rect->rect();
}

bool CanvasParentWatch::Matches(const Transform* root) const {
  if (!taken_) return false;
  const Transform* p = root->parent();
  if ((p != nullptr) != present_) return false;
  if (p == nullptr) return true;
  const GameObject* go = p->gameObject();
  // Checked before the rectangle: an unchanged component list means the RectTransform seen by Take
  // is still there to read.
  if (p->GetInstanceID() != id_ || ComponentCount(go) != componentCount_ || LastComponentId(go) != lastComponentId_)
    return false;
  return !hasRect_ || go->GetComponent<RectTransform>()->rect() == rect_;
}

}  // namespace Platform
