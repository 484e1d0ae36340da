#pragma once
// The root of a UI tree. An overlay canvas (ScreenSpaceOverlay) covers the screen: its object is placed, scaled and
// sized so that its world units are screen pixels and its rectangle spans the screen in canvas units (screen size
// divided by the scale factor of a CanvasScaler on the same object, else 1). Keep overlay canvases at the top of the
// scene tree; under a scaled parent they would be placed in the parent's space. A world-space canvas is placed by its
// own Transform and RectTransform like any object and is seen through worldCamera (or Camera::main when none).
//
// Only root canvases (no Canvas above them) are drawn and hit-tested on their own; a Canvas inside another canvas
// is part of that canvas's tree. Draw order: world-space canvases, then overlays; each by sortingOrder, equal orders
// in creation order; inside a canvas, depth first in sibling order (a parent before its children, an earlier sibling
// before a later one). The pointer sees the reverse: the last drawn is the top-most.
// Walk visits the enabled graphics of the tree in draw order with what the canvas groups above them amount to, the
// tint of a button or toggle using them, and the clip rectangles (RectMask2D) they sit in; inactive objects and
// everything below them are skipped. Creating a canvas also starts the event system, so touches reach the UI.
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasParentWatch.h"

namespace Platform {

class Graphic;
class RectTransform;

struct GraphicVisit {
  Graphic* graphic = nullptr;
  CanvasGroup::Effect effect;
  Color tint = Color::white();
  const std::vector<const RectTransform*>* clips = nullptr;  // outermost first
};

class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

  Canvas();
  ~Canvas() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

  // Pixels per canvas unit of an overlay canvas; 1 for world space.
  float scaleFactor() const;
  bool isRootCanvas() const;
  // The camera through which the pointer sees this canvas: nullptr for overlays.
  Camera* eventCamera() const;
  RectTransform* rectTransform() const;

  // Places an overlay root on the screen (also done at every frame's start and end); nothing for world space.
  void Refresh();
  void Walk(const std::function<void(const GraphicVisit&)>& visit) const;

  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }

  // The tree under this root canvas changed: its next update rebuilds and syncs it.
  void MarkTreeChanged() { treeChanged_ = true; }

 private:
  friend class CanvasRegistry;
  // Refresh for a canvas known to be a root.
  void PlaceOnScreen();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  Handle<Camera> worldCamera_;
  bool treeChanged_ = true;
  CanvasParentWatch above_;
};

}  // namespace Platform
