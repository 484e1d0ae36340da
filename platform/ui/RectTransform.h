#pragma once
// The rectangle of a UI element, as a component beside the object's Transform (every GameObject keeps its engine
// Transform; a UI object adds a RectTransform to it). The Transform stays the one truth for where things are in the
// world, so world positions, tweens on the Transform and parenting work as for any object; the RectTransform
// describes the rectangle and keeps the Transform's local x/y in step with it:
//
//   anchors (anchorMin, anchorMax: fractions of the parent's rectangle), pivot (fraction of this rectangle),
//   anchoredPosition (the pivot's offset from the anchor reference point) and sizeDelta (size beyond the anchors'
//   span). With parent rectangle P: anchor box A = P.min + anchor * P.size; size = (A.max - A.min) + sizeDelta;
//   local position = A.min + (A.max - A.min) * pivot + anchoredPosition. rect() is this rectangle in its own local
//   space (origin at the pivot). A parent without a RectTransform counts as an empty rectangle at its origin.
//
// The two views are reconciled lazily ("sync"): when the Transform's local x/y were changed from outside (a tween,
// SetPosition, SetParent keeping the world position) anchoredPosition is taken from them; otherwise anchoredPosition
// is kept and the local position follows the parent's rectangle (a parent resize moves anchored children, as the
// anchors say). Every getter and setter syncs this element; setters that change the rectangle's size or pivot sync
// the whole subtree at once; the canvas registry syncs a canvas's tree at each frame's start and end when something
// under it changed (the setters tell it; see CanvasRegistry). Local z, rotation and scale always belong to the
// Transform. Sibling order is the Transform's child order (later siblings draw over earlier ones). Main thread only.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"

namespace Platform {

class GameObject;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // A new GameObject with a RectTransform (anchors and pivot centred, 100 x 100).
  static RectTransform* Create(std::string name, Transform* parent = nullptr);
  static RectTransform* Create(std::string name, RectTransform* parent);
  // The object's RectTransform, added when it has none.
  static RectTransform* Ensure(GameObject* object);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  Rect rect() const;
  Vector2 size() const;
  // Corners in order bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  RectTransform* parentRect() const;

  // Brings the Transform in step with the rectangle (see above); SyncTree does it for every RectTransform below too.
  void Sync() const;
  void SyncTree() const;
  // Syncs every RectTransform above this one, top down, then this one: world values read afterwards are current.
  void SyncWithParents() const;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const;
  void SyncIn(const Rect& parentRect) const;
  // SyncTree with the parent's rectangle handed down, so no element climbs to the root for it.
  void SyncTreeIn(const Rect& parentRect) const;
  template <class F>
  void ChangeShape(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_;
  mutable Vector2 written_;  // the local x/y this component last gave the Transform
  mutable bool hasWritten_ = false;
};

}  // namespace Platform
