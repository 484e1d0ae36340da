/*
 * Keeps the renderers as handles, which renderers() resolves on each call, skipping those that
 * yield null.
 */
#include "platform/render/HighlightEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RenderWorld.h"

namespace Platform {

HighlightEffect::HighlightEffect() { RenderWorld::Enter(this); }
HighlightEffect::~HighlightEffect() { RenderWorld::Leave(this); }

void HighlightEffect::Refresh() {
  // Clearing first keeps repeated calls from listing a renderer twice.
  renderers_.clear();
  for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) renderers_.emplace_back(r);
}

std::vector<Renderer*> HighlightEffect::renderers() const {
  std::vector<Renderer*> out;
  for (const auto& h : renderers_)
    if (Renderer* r = h.get()) out.push_back(r);
  return out;
}

}  // namespace Platform
