#include "platform/ui/CanvasRegistry.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void CanvasRegistry::Enter(Canvas* canvas) {
  if (Engine* e = Engine::currentOrNull()) e->GetSystem<CanvasRegistry>().canvases_.push_back(canvas);
}

void CanvasRegistry::Leave(Canvas* canvas) {
  Engine* e = Engine::currentOrNull();
  if (e == nullptr) return;
  auto& list = e->GetSystem<CanvasRegistry>().canvases_;
  list.erase(std::remove(list.begin(), list.end(), canvas), list.end());
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && !c->IsDestroying() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    bool aOverlay = a->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
    bool bOverlay = b->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay) return !aOverlay;
    return a->sortingOrder() < b->sortingOrder();
  });
  return out;
}

void CanvasRegistry::UpdateCanvases() {
  for (Canvas* c : RootCanvasesInDrawOrder()) {
    c->Refresh();
    LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());  // ends with a sync of the whole tree
  }
}

}  // namespace Platform
