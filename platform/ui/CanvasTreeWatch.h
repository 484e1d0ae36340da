#pragma once
// What a canvas's layout and rect sync read from the engine, as it stood after the last pass that changed nothing:
// for every object of the tree (depth first, inactive ones too) its identity, active flag, component list, child
// count and local x/y, the enabled flag of every layout group and size fitter, and the rectangle the tree sits in.
// Writes through the UI's own setters mark the canvas by themselves (CanvasRegistry::MarkChanged); this covers what
// the engine changes without telling anyone: SetParent, sibling order, SetActive, SetEnabled, components added or
// freed, and Transforms moved from outside (tweens, game code). Matches is a cheap walk with no component lookups.
//
// Objects are told apart by instance id (never reused), so an object freed and another made at the same address
// reads as a change. A component list is the same when its length and its last component's id are: components are
// only ever appended, so any net addition shows at the end and a removal alone shortens it.
#include <cstdint>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace Platform {

class Behaviour;
class RectTransform;
class Transform;

class CanvasTreeWatch {
 public:
  // Records the tree under root (root's own object included) as it is now.
  void Take(const RectTransform* root);
  // Whether the tree under root still reads as recorded; false before the first Take.
  bool Matches(const Transform* root) const;

 private:
  struct Node {
    const Transform* transform = nullptr;
    uint32_t parent = 0;   // index of the parent's node (the root's is unused)
    uint32_t ordinal = 0;  // place among the parent's children
    uint32_t id = 0;
    uint32_t lastComponentId = 0;
    uint32_t componentCount = 0;
    uint32_t childCount = 0;
    uint32_t partCount = 0;  // layout groups and size fitters on the object
    Vector2 local;
    bool active = false;
  };
  struct Part {
    const Behaviour* behaviour = nullptr;
    bool enabled = false;
  };
  // The object above the root, whose rectangle (if it has one) the root's sync starts from.
  struct Above {
    uint32_t id = 0;
    uint32_t lastComponentId = 0;
    uint32_t componentCount = 0;
    bool present = false;
    bool hasRect = false;
    Rect rect;
  };

  void TakeNode(const Transform* t, uint32_t parent, uint32_t ordinal);
  bool MatchAbove(const Transform* root) const;

  std::vector<Node> nodes_;  // depth first, parents before children
  std::vector<Part> parts_;
  Above above_;
  bool taken_ = false;
};

}  // namespace Platform
