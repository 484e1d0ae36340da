#pragma once
// The active, enabled root canvases in draw order (see Canvas), kept between calls. The list holds while the set of
// canvases, their render modes and sorting orders are unchanged (the registry counts those changes in a version)
// and every canvas still stands where it stood: each remembers the part of its parent chain its standing rests on,
// with each object's id and active flag, and the walk back up compares them:
//   disabled             nothing more (only enabling it changes its standing);
//   inside a canvas      the chain up to that canvas (a Canvas added above or freed moves the version);
//   inactive             the chain up to the inactive object;
//   drawn                the whole chain up to the scene root, all active, and not being destroyed.
// Destroying a canvas or an object above it only ever takes it out, until it is freed and leaves the registry.
// The walk runs only after the engine told of a change (Touch) to an object some standing rests on: a canvas's own
// object or one of its chain. Changes elsewhere cannot move a standing, which reads nothing else.
#include <cstdint>
#include <vector>

namespace Platform {

class Canvas;
class Transform;

class RootCanvasList {
 public:
  // The list for these canvases (in creation order) at this registry version, rebuilt when it no longer holds.
  const std::vector<Canvas*>& For(const std::vector<Canvas*>& canvases, uint64_t version);
  // The engine changed something on this object (parent, order, active or enabled flag, components, destruction).
  void Touch(const Transform* at);

 private:
  struct Link {
    uint32_t id = 0;
    bool active = false;
  };
  struct Standing {
    bool enabled = false;
    bool drawn = false;
    bool destroying = false;
    std::vector<Link> chain;  // from the canvas's own object upwards
  };

  bool Holds(const std::vector<Canvas*>& canvases, uint64_t version);
  static bool StillStands(const Canvas* canvas, const Standing& s);
  static Standing StandingOf(const Canvas* canvas);
  void Rebuild(const std::vector<Canvas*>& canvases, uint64_t version);

  std::vector<Canvas*> roots_;
  std::vector<Standing> standings_;  // one per canvas, in creation order
  std::vector<uint32_t> restsOn_;    // ids of the Transforms the standings read, sorted
  bool touched_ = false;             // one of them was changed since the last walk
  uint64_t version_ = 0;
  bool built_ = false;
};

}  // namespace Platform
