#pragma once
// What a root canvas's sync reads from outside its own tree: the object above it, whose rectangle (if it has one)
// the sync starts from. Everything inside the tree reaches the canvas as a mark (the UI's setters, and the engine's
// hierarchy and move notices; see CanvasRegistry), but a change above a root canvas marks nothing, since marks only
// travel up. So each root remembers, after each pass, which object stood above it, that object's component list
// (the same when its length and last component's id are: components are only ever appended) and its rectangle.
#include <cstdint>

#include "platform/engine/Rect.h"

namespace Platform {

class RectTransform;
class Transform;

class CanvasParentWatch {
 public:
  // Records what stands above root now.
  void Take(const RectTransform* root);
  // Whether what stands above root still reads as recorded; false before the first Take.
  bool Matches(const Transform* root) const;

 private:
  uint32_t id_ = 0;
  uint32_t lastComponentId_ = 0;
  uint32_t componentCount_ = 0;
  bool present_ = false;
  bool hasRect_ = false;
  bool taken_ = false;
  Rect rect_;
};

}  // namespace Platform
