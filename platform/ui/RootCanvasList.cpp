#include "platform/ui/RootCanvasList.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

const std::vector<Canvas*>& RootCanvasList::For(const std::vector<Canvas*>& canvases, uint64_t version) {
  if (!Holds(canvases, version)) Rebuild(canvases, version);
  return roots_;
}

void RootCanvasList::Touch(const Transform* at) {
  if (!touched_ && std::binary_search(restsOn_.begin(), restsOn_.end(), at->GetInstanceID())) touched_ = true;
}

bool RootCanvasList::Holds(const std::vector<Canvas*>& canvases, uint64_t version) {
  if (!built_ || version != version_ || canvases.size() != standings_.size()) return false;
  if (!touched_) return true;
  for (size_t i = 0; i < canvases.size(); ++i)
    if (!StillStands(canvases[i], standings_[i])) return false;
  touched_ = false;
  return true;
}

// For a drawn canvas the walk also reads each object's own destroy flag (Object's, not the whole-chain answer the
// object itself gives), which together say whether the canvas is being destroyed, in one pass up.
bool RootCanvasList::StillStands(const Canvas* canvas, const Standing& s) {
  if (canvas->enabled() != s.enabled) return false;
  if (!s.enabled || s.destroying) return true;
  if (s.drawn && canvas->Object::IsDestroying()) return false;
  const Transform* t = canvas->gameObject()->transform();
  for (const Link& link : s.chain) {
    if (t == nullptr || t->GetInstanceID() != link.id) return false;
    const GameObject* go = t->gameObject();
    if (go->activeSelf() != link.active || (s.drawn && go->Object::IsDestroying())) return false;
    t = t->parent();
  }
  return !s.drawn || t == nullptr;
}

// Walks up until the first thing that keeps the canvas from being drawn on its own, remembering what it passed.
RootCanvasList::Standing RootCanvasList::StandingOf(const Canvas* canvas) {
  Standing s;
  s.enabled = canvas->enabled() && canvas->gameObject() != nullptr;  // one not yet attached reads as changed
  if (!s.enabled) return s;
  s.destroying = canvas->IsDestroying();
  if (s.destroying) return s;
  const Transform* own = canvas->gameObject()->transform();
  for (const Transform* t = own; t != nullptr; t = t->parent()) {
    const GameObject* go = t->gameObject();
    s.chain.push_back({t->GetInstanceID(), go->activeSelf()});
    if (!go->activeSelf()) return s;
    if (t != own && go->GetComponent<Canvas>() != nullptr) return s;
  }
  s.drawn = true;
  return s;
}

// A canvas that starts being drawn rebuilds its tree at its next update: while it stood inside another canvas or
// was off, the changes under it were that other canvas's business or waited, and its own record may be stale.
void RootCanvasList::Rebuild(const std::vector<Canvas*>& canvases, uint64_t version) {
  std::vector<Canvas*> before = std::move(roots_);
  std::sort(before.begin(), before.end());
  roots_.clear();
  standings_.clear();
  restsOn_.clear();
  touched_ = false;
  for (const Canvas* c : canvases) {
    standings_.push_back(StandingOf(c));
    for (const Link& link : standings_.back().chain) restsOn_.push_back(link.id);
    if (c->gameObject() == nullptr)
      touched_ = true;  // its attachment is told for an object not known here yet
    else
      restsOn_.push_back(c->gameObject()->transform()->GetInstanceID());
  }
  std::sort(restsOn_.begin(), restsOn_.end());
  for (size_t i = 0; i < canvases.size(); ++i) {
    if (!standings_[i].drawn) continue;
    roots_.push_back(canvases[i]);
    if (!std::binary_search(before.begin(), before.end(), canvases[i])) canvases[i]->MarkTreeChanged();
  }
  std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
    bool aOverlay = a->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
    bool bOverlay = b->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay) return !aOverlay;
    return a->sortingOrder() < b->sortingOrder();
  });
  version_ = version;
  built_ = true;
}

}  // namespace Platform
