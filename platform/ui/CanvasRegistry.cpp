#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

CanvasRegistry::CanvasRegistry() {
  if (Engine* e = Engine::currentOrNull()) e->ListenToHierarchy(this);
}

// A Transform that carries a RectTransform starts telling its moves here as soon as the registry hears of it (its
// RectTransform attached); RectTransform::SyncIn asks too, for those made before the first canvas.
void CanvasRegistry::OnHierarchyChanged(GameObject* object) {
  Transform* t = object->transform();
  if (object->GetComponent<RectTransform>() != nullptr) t->SetMoveNotices();
  MarkFrom(t);
  roots_.Touch(t);
}

void CanvasRegistry::Enter(Canvas* canvas) {
  Engine* e = Engine::currentOrNull();
  if (e == nullptr) return;
  auto& registry = e->GetSystem<CanvasRegistry>();
  registry.canvases_.push_back(canvas);
  ++registry.version_;
}

void CanvasRegistry::Leave(Canvas* canvas) {
  Engine* e = Engine::currentOrNull();
  if (e == nullptr) return;
  auto& registry = e->GetSystem<CanvasRegistry>();
  auto& list = registry.canvases_;
  list.erase(std::remove(list.begin(), list.end(), canvas), list.end());
  ++registry.version_;
}

void CanvasRegistry::MarkAllChanged() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* registry = e->FindSystem<CanvasRegistry>())
      for (Canvas* c : registry->canvases_) c->MarkTreeChanged();
}

void CanvasRegistry::MarkOrderChanged() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* registry = e->FindSystem<CanvasRegistry>()) ++registry->version_;
}

// Inside a pass every write is the pass's own. Outside one, every canvas above the object is marked: the top-most
// one updates the tree, and an inner one taken out later to stand on its own must not have missed the change.
void CanvasRegistry::MarkChanged(const Component* at) {
  if (passOf_ != nullptr) {
    passChanged_ = true;
    return;
  }
  if (at != nullptr && at->gameObject() != nullptr) MarkFrom(at->transform());
}

void CanvasRegistry::MarkFrom(const Transform* at) {
  if (passOf_ != nullptr) {
    passChanged_ = true;
    return;
  }
  for (const Transform* t = at; t != nullptr; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) c->MarkTreeChanged();
}

void CanvasRegistry::UpdateCanvases() {
  updating_ = Roots();
  for (Canvas* c : updating_) UpdateTree(c);
}

void CanvasRegistry::UpdateTree(Canvas* canvas) {
  passOf_ = canvas;
  passChanged_ = false;
  // Most roots are world labels, which have no place on the screen to keep.
  if (canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) canvas->PlaceOnScreen();
  const bool run = canvas->treeChanged_ || passChanged_ || !canvas->above_.Matches(canvas->gameObject()->transform());
  if (!run) {
    passOf_ = nullptr;
    return;
  }
  RectTransform* root = canvas->rectTransform();
  LayoutRebuilder::ForceRebuildLayoutImmediate(root);  // ends with a sync of the whole tree
  canvas->treeChanged_ = passChanged_;
  passOf_ = nullptr;
  canvas->above_.Take(root);
}

}  // namespace Platform
