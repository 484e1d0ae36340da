/*
 * Works out the alpha, interactable and raycast state that canvas groups give an object. EffectAt
 * climbs from the object to the root, while Combine adds one node to an effect already known, so a
 * walk down the tree need not climb again for each node.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"

namespace Platform {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject* object) {
  Effect e;
  for (const Transform* t = object == nullptr ? nullptr : object->transform(); t != nullptr; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      e.alpha *= g->alpha_;
      e.interactable = e.interactable && g->interactable_;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
      stop = stop || g->ignoreParentGroups_;
    }
    // Stops only after all groups on this object have counted, since the flag cuts off parents,
    // not neighbours.
    if (stop) break;
  }
  return e;
}

CanvasGroup::Effect CanvasGroup::Combine(Effect inherited, const GameObject* node) {
  Effect own;
  bool reset = false;
  for (CanvasGroup* g : node->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    own.alpha *= g->alpha_;
    own.interactable = own.interactable && g->interactable_;
    own.blocksRaycasts = own.blocksRaycasts && g->blocksRaycasts_;
    reset = reset || g->ignoreParentGroups_;
  }
  // With alpha 0.5 inherited and 0.5 here, the result is 0.5 when parents are ignored and 0.25
  // otherwise.
  if (reset) return own;
  return {inherited.alpha * own.alpha, inherited.interactable && own.interactable,
          inherited.blocksRaycasts && own.blocksRaycasts};
}

}  // namespace Platform
