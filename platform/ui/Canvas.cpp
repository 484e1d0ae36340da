/*
 * Places overlay canvases on the screen and walks a canvas tree in draw order. A canvas is in
 * CanvasRegistry from constructor to destructor, and changes of mode or sorting order are reported
 * there. Refresh checks that the canvas is an overlay root before PlaceOnScreen sets its transform
 * and rectangle. Walk gathers the group effect from above the canvas, then WalkNode carries it
 * down the tree.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Platform {

namespace {

void WalkNode(const GameObject* node, CanvasGroup::Effect inherited, std::vector<const RectTransform*>& clips,
              const std::function<void(const GraphicVisit&)>& visit) {
  if (!node->activeSelf()) return;
  CanvasGroup::Effect effect = CanvasGroup::Combine(inherited, node);
  // Every visit points to the same clips vector, which grows and shrinks during the walk, so a
  // visitor that needs it later must copy it.
  for (Graphic* g : node->GetComponents<Graphic>())
    if (g->enabled()) visit({g, effect, Selectable::TintFor(g), &clips});
  const RectTransform* mask = nullptr;
  for (RectMask2D* m : node->GetComponents<RectMask2D>())
    if (m->enabled()) mask = node->GetComponent<RectTransform>();
  // Pushed after this node's own graphics are visited, so the mask clips its descendants but not
  // itself; the pop below keeps it off later siblings.
  if (mask != nullptr) clips.push_back(mask);
  for (Transform* child : node->transform()->children()) WalkNode(child->gameObject(), effect, clips, visit);
  if (mask != nullptr) clips.pop_back();
}

}  // namespace

Canvas::Canvas() {
  if (Engine* e = Engine::currentOrNull()) e->GetSystem<EventSystem>();
  CanvasRegistry::Enter(this);
}

Canvas::~Canvas() { CanvasRegistry::Leave(this); }

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode != renderMode_) CanvasRegistry::MarkOrderChanged();
  renderMode_ = mode;
  Refresh();
}

void Canvas::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  CanvasRegistry::MarkOrderChanged();
}

float Canvas::scaleFactor() const {
  if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
  auto* scaler = GetComponent<CanvasScaler>();
  if (scaler == nullptr || !scaler->enabled()) return 1.0f;
  return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent so that this canvas does not find itself.
  const Transform* p = transform()->parent();
  return p == nullptr || p->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

Camera* Canvas::eventCamera() const {
  if (renderMode_ != RenderMode::WorldSpace) return nullptr;
  Camera* cam = worldCamera_.get();
  return cam != nullptr ? cam : Camera::main();
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Ensure(gameObject()); }

void Canvas::Refresh() {
  // The object is tested first because isRootCanvas needs its transform.
  if (gameObject() == nullptr || renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  PlaceOnScreen();
}

void Canvas::PlaceOnScreen() {
  if (renderMode_ != RenderMode::ScreenSpaceOverlay) return;
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  Transform* t = transform();
  t->SetLocalRotation(Quaternion::identity());
  t->SetLocalScale({s, s, s});
  t->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
  RectTransform* rt = rectTransform();
  rt->SetAnchors(Vector2::zero(), Vector2::zero());
  rt->SetPivot({0.5f, 0.5f});
  // Dividing by the scale cancels the local scale set above: a 1920x1080 screen at scale 2 gives a
  // 960x540 rectangle that still covers 1920x1080 pixels.
  rt->SetSizeDelta({w / s, h / s});
  rt->Sync();
}

void Canvas::Walk(const std::function<void(const GraphicVisit&)>& visit) const {
  // Checks the ancestors too; WalkNode looks only at each node's own active flag.
  if (!gameObject()->activeInHierarchy()) return;
  Transform* parent = transform()->parent();
  CanvasGroup::Effect above = parent == nullptr ? CanvasGroup::Effect{} : CanvasGroup::EffectAt(parent->gameObject());
  std::vector<const RectTransform*> clips;
  WalkNode(gameObject(), above, clips, visit);
}

}  // namespace Platform
