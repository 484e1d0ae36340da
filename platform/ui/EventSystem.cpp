/*
 * Hit-tests the UI and drives each finger from press to release. OnEarlyUpdate matches the frame's
 * touches to the records in pointers_ by finger id and passes them to Press, Move or Release.
 * Press fixes the targets for the whole gesture, Move decides when it becomes a drag, and Release
 * sends the closing events and marks the record finished. Finished records stay in the list until
 * the end of the frame's pass, and Find skips them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Platform {

namespace {

// The hits of one root canvas, top-most first.
std::vector<RaycastResult> RaycastCanvas(const Canvas* canvas, Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  Camera* cam = canvas->eventCamera();
  bool world = canvas->renderMode() == Canvas::RenderMode::WorldSpace;
  // A world-space canvas can only be hit through a camera that draws its layer.
  if (world && (cam == nullptr || !cam->DrawsLayer(canvas->gameObject()->layer()))) return hits;
  canvas->Walk([&](const GraphicVisit& v) {
    Graphic* g = v.graphic;
    if (!g->raycastTarget() || !v.effect.blocksRaycasts) return;
    RectTransform* rt = g->rectTransform();
    Vector3 worldPoint;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, cam, worldPoint)) return;
    // The hit is tested in the graphic's own space, so its rotation and scale are already taken
    // out of the point.
    Vector3 local = rt->transform()->InverseTransformPoint(worldPoint);
    if (!g->HitLocal({local.x, local.y})) return;
    for (const RectTransform* clip : *v.clips)
      if (!RectTransformUtility::RectangleContainsScreenPoint(clip, screenPoint, cam)) return;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.graphic = g;
    r.screenPosition = screenPoint;
    r.worldPosition = worldPoint;
    r.distance = cam == nullptr ? 0.0f : Vector3::Distance(cam->transform()->position(), worldPoint);
    r.eventCamera = cam;
    hits.push_back(r);
  });
  // Walk visits graphics in draw order, so the last one visited is the top-most.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace

EventSystem::EventSystem() {
  // Created here first, so that they run before this system at each frame's start.
  Engine& engine = Engine::current();
  engine.GetSystem<InputSystem>();
  engine.GetSystem<CanvasRegistry>();
}

EventSystem* EventSystem::current() {
  Engine* e = Engine::currentOrNull();
  return e == nullptr ? nullptr : &e->GetSystem<EventSystem>();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<Canvas*> canvases = Engine::current().GetSystem<CanvasRegistry>().RootCanvasesInDrawOrder();
  std::vector<RaycastResult> out;
  struct WorldHits {
    int order;
    std::vector<RaycastResult> hits;
  };
  std::vector<WorldHits> world;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<RaycastResult> hits = RaycastCanvas(*it, screenPoint);
    // Dropping empty lists here is what makes hits.front() valid in the sort below.
    if (hits.empty()) continue;
    if ((*it)->renderMode() == Canvas::RenderMode::WorldSpace)
      world.push_back({(*it)->sortingOrder(), std::move(hits)});
    else
      out.insert(out.end(), hits.begin(), hits.end());
  }
  // World canvases compare by the distance of their top-most hit. Orders 5, 0, 0 at distances 9,
  // 4, 2 come out as 5 at 9, 0 at 2, 0 at 4. The sort is stable, so full ties keep the reversed
  // draw order they were collected in.
  std::stable_sort(world.begin(), world.end(), [](const WorldHits& a, const WorldHits& b) {
    if (a.order != b.order) return a.order > b.order;
    return a.hits.front().distance < b.hits.front().distance;
  });
  // Appended after the overlay hits already in out, which keeps every overlay above every world
  // canvas.
  for (auto& w : world) out.insert(out.end(), w.hits.begin(), w.hits.end());
  return out;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  auto all = RaycastAll(screenPoint);
  return all.empty() ? RaycastResult{} : all.front();
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
  for (auto& p : pointers_)
    if (!p->finished && p->data.pointerId == pointerId) return p.get();
  return nullptr;
}

void EventSystem::OnEarlyUpdate() {
  for (auto& p : pointers_) p->seen = false;
  std::vector<Touch> touches = Engine::current().GetSystem<InputSystem>().touches();
  for (const Touch& t : touches) {
    Pointer* p = Find(t.fingerId);
    if (p != nullptr) p->seen = true;
    switch (t.phase) {
      case TouchPhase::Began:
        // The finger id is in use again although its earlier press never ended; that press is
        // closed without a click before the new one starts.
        if (p != nullptr) Release(*p, true);
        Press(t);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Stationary touches go through Move too, which brings delta back to zero.
        if (p != nullptr) Move(*p, t);
        break;
      case TouchPhase::Ended:
        if (p == nullptr) break;
        // The final position counts first: a last jump past the threshold still starts a drag and
        // so rules out the click.
        Move(*p, t);
        Release(*p, false);
        break;
      case TouchPhase::Canceled:
        if (p != nullptr) Release(*p, true);
        break;
    }
  }
  for (auto& p : pointers_)
    if (!p->seen && !p->finished) Release(*p, true);  // the finger vanished without an end
  // Erased only after both loops, so no record goes away while they still use it.
  std::erase_if(pointers_, [](const std::unique_ptr<Pointer>& p) { return p->finished; });
}

void EventSystem::Press(const Touch& touch) {
  auto owned = std::make_unique<Pointer>();
  Pointer& p = *owned;
  // Keeps the sweep at the end of this same pass from cancelling the new press as a vanished
  // finger.
  p.seen = true;
  pointers_.push_back(std::move(owned));
  PointerEventData& d = p.data;
  d.pointerId = touch.fingerId;
  d.position = touch.position;
  d.pressPosition = touch.position;
  d.eligibleForClick = true;
  RaycastResult hit = Raycast(touch.position);
  d.pointerCurrentRaycast = hit;
  d.pointerPressRaycast = hit;
  d.pressEventCamera = hit.eventCamera;
  GameObject* go = hit.gameObject.get();
  d.pointerEnter = go;
  d.rawPointerPress = go;
  // A press on empty space keeps its record but has no targets, so sliding onto the UI later
  // triggers nothing.
  if (go == nullptr) return;
  GameObject* down = FindHandler<IPointerDownHandler>(go);
  p.clickTarget = FindHandler<IPointerClickHandler>(go);
  d.pointerDrag = FindHandler<IDragHandler>(go);
  // Without a down handler the click target stands in as the pressed object and receives
  // OnPointerUp.
  d.pointerPress = down != nullptr ? down : p.clickTarget.get();
  Execute<IPointerDownHandler>(down, d, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(Pointer& p, const Touch& touch) {
  PointerEventData& d = p.data;
  d.delta = touch.position - d.position;
  d.position = touch.position;
  GameObject* drag = d.pointerDrag.get();
  // With no drag target the press stays eligible for a click however far the finger wanders.
  if (drag == nullptr) return;
  // Measured from the press point, not per frame: from (100, 100) to (106, 108) is exactly 10
  // pixels and starts a drag at the default threshold.
  if (!d.dragging && (d.position - d.pressPosition).magnitude() >= static_cast<float>(dragThreshold_)) {
    d.dragging = true;
    d.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
  }
  // The target is fetched from its handle again because OnBeginDrag has run handlers in between.
  if (d.dragging && d.delta != Vector2::zero()) Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void EventSystem::Release(Pointer& p, bool cancelled) {
  PointerEventData& d = p.data;
  // Set before any handler runs, so Find no longer returns this pointer.
  p.finished = true;
  Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
  if (!cancelled && d.eligibleForClick && p.clickTarget) {
    // A fresh raycast finds what is under the finger now. Handlers are compared rather than
    // graphics, so pressing a button's label and lifting over its background still clicks.
    RaycastResult hit = Raycast(d.position);
    d.pointerCurrentRaycast = hit;
    d.pointerEnter = hit.gameObject;
    GameObject* under = FindHandler<IPointerClickHandler>(hit.gameObject.get());
    if (under != nullptr && under == p.clickTarget.get())
      Execute<IPointerClickHandler>(under, d, &IPointerClickHandler::OnPointerClick);
  }
  // Comes after OnPointerUp, and also runs for a cancelled drag, so a begun drag gets its end.
  if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
  d.dragging = false;
  d.eligibleForClick = false;
}

}  // namespace Platform
