#pragma once
// Every canvas of the running engine, in creation order. At each frame's start (before pointer events) and end
// (before drawing) it brings every root canvas up to date: overlay roots re-placed for the current screen, layout
// groups and size fitters rebuilt, and every rectangle's Transform synced, so world positions read by game code and
// drawn by the backend match the rectangles.
#include <algorithm>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace Platform {

class Canvas;

class CanvasRegistry : public EngineSystem {
 public:
  void OnFrameStart() override { UpdateCanvases(); }
  void OnFrameEnd() override { UpdateCanvases(); }
  void UpdateCanvases();

  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // Active, enabled root canvases in the order they are drawn (see Canvas).
  std::vector<Canvas*> RootCanvasesInDrawOrder() const;

  static void Enter(Canvas* canvas);
  static void Leave(Canvas* canvas);

 private:
  std::vector<Canvas*> canvases_;
};

}  // namespace Platform
