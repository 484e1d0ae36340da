#pragma once
// Every canvas of the running engine, in creation order. At each frame's start (before pointer events) and end
// (before drawing) it brings every root canvas up to date: overlay roots re-placed for the current screen, layout
// groups and size fitters rebuilt, and every rectangle's Transform synced, so world positions read by game code and
// drawn by the backend match the rectangles. Headless runs do the same, since game code reads texts, positions and
// hit-tests whether or not anyone draws.
//
// The rebuild and sync of a tree run only when something under it changed: the UI's own setters mark their canvas
// (MarkChanged); the engine tells the registry of what changes behind the UI's back (parents, sibling order, active
// and enabled flags, components, destruction, and moves of Transforms that carry a RectTransform), and those marks
// travel up the same way; a CanvasParentWatch covers the one thing no mark reaches, the object above a root. A pass
// that itself moved something is repeated at the next update, until a pass changes nothing; after that, the same
// tree gives the same answers, so skipping it leaves every value as a pass would have. The list of root canvases is
// kept too (see RootCanvasList); canvases entering or leaving and changes of render mode or sorting order renew it,
// and the engine's notices about objects its canvases stand on have it checked again.
#include <cstdint>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/ui/RootCanvasList.h"

namespace Platform {

class Canvas;
class Component;
class GameObject;
class Transform;

class CanvasRegistry : public EngineSystem {
 public:
  CanvasRegistry();
  void OnFrameStart() override { UpdateCanvases(); }
  void OnFrameEnd() override { UpdateCanvases(); }
  void OnHierarchyChanged(GameObject* object) override;
  void OnNoticedMove(Transform* transform) override { MarkFrom(transform); }
  void UpdateCanvases();

  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // Active, enabled root canvases in the order they are drawn (see Canvas).
  std::vector<Canvas*> RootCanvasesInDrawOrder() const { return Roots(); }

  static void Enter(Canvas* canvas);
  static void Leave(Canvas* canvas);
  // Something the layout or the sync reads changed on this component's object: the canvases above it update their
  // trees again. Objects under no canvas need nothing.
  static void MarkChanged(const Component* at);
  // Something every tree reads changed (text metrics): every canvas updates its tree again.
  static void MarkAllChanged();
  // A render mode or sorting order changed: the draw order is worked out again.
  static void MarkOrderChanged();

 private:
  const std::vector<Canvas*>& Roots() const { return roots_.For(canvases_, version_); }
  static void MarkFrom(const Transform* at);
  void UpdateTree(Canvas* canvas);

  std::vector<Canvas*> canvases_;
  uint64_t version_ = 0;
  mutable RootCanvasList roots_;
  std::vector<Canvas*> updating_;  // this update's roots (the list may be renewed while it runs)
  // The canvas whose pass is running, and whether anything changed during it.
  static inline const Canvas* passOf_ = nullptr;
  static inline bool passChanged_ = false;
};

}  // namespace Platform
