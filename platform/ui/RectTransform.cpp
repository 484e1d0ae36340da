/*
 * Keeps a rectangle's anchored position and its Transform's local position in agreement, in both
 * directions. Each sync compares the transform with the position last written: a difference is
 * taken in as an outside move, and otherwise the anchored position is pushed out. Sizes are not
 * stored but derived up the parent chain, so a change of shape syncs the whole subtree. Even const
 * reads such as anchoredPosition() may therefore move the transform and mark the registry.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasRegistry.h"

namespace Platform {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<RectTransform>();
  // Records a first written position, against which later outside moves are detected.
  rt->Sync();
  return rt;
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
  return Create(std::move(name), parent == nullptr ? nullptr : parent->transform());
}

RectTransform* RectTransform::Ensure(GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  return object->AddComponent<RectTransform>();
}

// Only the direct parent counts: a plain Transform in between cuts the rectangle off from any
// further up, and its parent size is then zero.
RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p == nullptr ? nullptr : p->gameObject()->GetComponent<RectTransform>();
}

Vector2 RectTransform::size() const {
  RectTransform* p = parentRect();
  Vector2 parentSize = p == nullptr ? Vector2::zero() : p->size();
  // A parent 400 wide, anchors at 0.25 and 0.75 and a size delta of -20 give 400 * 0.5 - 20 = 180.
  return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  // Local space has its origin at the pivot: a width of 100 with pivot 0.5 runs from -50 to 50.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Gives the same result as rect() from a parent rectangle already known, which spares a tree walk
// the climb to the top at each node.
Rect RectTransform::RectIn(const Rect& parent) const {
  Vector2 s = Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = parentRect();
  return p == nullptr ? Rect{} : p->rect();
}

// The point, in the parent's local space, from which the anchored position is counted. For a
// parent from -200 to 200, anchors 0 and 1 and pivot 0.25 it is at -100.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 aMin = parent.position() + Mul(anchorMin_, parent.size());
  Vector2 aMax = parent.position() + Mul(anchorMax_, parent.size());
  return aMin + Mul(aMax - aMin, pivot_);
}

void RectTransform::Sync() const { SyncIn(ParentRect()); }

void RectTransform::SyncIn(const Rect& parentRect) const {
  Transform* t = transform();
  t->SetMoveNotices();  // outside moves mark the canvas (see CanvasRegistry)
  Vector3 lp = t->localPosition();
  Vector2 ref = AnchorReference(parentRect);
  // The transform moved from outside since the last sync: take its place in. A fresh rectangle whose transform was
  // never placed keeps its anchored position (0, 0), whatever its parent's pivot.
  bool movedOutside = hasWritten_ ? (lp.x != written_.x || lp.y != written_.y) : (lp.x != 0.0f || lp.y != 0.0f);
  // With the reference at 50, a transform moved to 80 gives an anchored position of 30, so the
  // move is kept instead of being undone below.
  if (movedOutside) anchoredPosition_ = Vector2{lp.x, lp.y} - ref;
  Vector2 want = ref + anchoredPosition_;
  const bool moves = want.x != lp.x || want.y != lp.y;
  // Depth is not part of the layout, so z is passed through.
  if (moves) t->SetLocalPosition({want.x, want.y, lp.z});
  // Must come before written_ is updated, as it compares against the previous sync. The first sync
  // marks in any case.
  if (movedOutside || moves || !hasWritten_ || want != written_) CanvasRegistry::MarkChanged(this);
  written_ = want;
  hasWritten_ = true;
}

void RectTransform::SyncTree() const { SyncTreeIn(ParentRect()); }

// Hands each level's rectangle down to the next. The descent ends at a child without a
// RectTransform, even if one sits further below.
void RectTransform::SyncTreeIn(const Rect& parentRect) const {
  SyncIn(parentRect);
  const Rect mine = RectIn(parentRect);
  for (Transform* child : transform()->children())
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) rt->SyncTreeIn(mine);
}

void RectTransform::SyncWithParents() const {
  if (RectTransform* p = parentRect()) p->SyncWithParents();
  Sync();
}

// The subtree is synced before a change (so outside moves are taken in against the old rectangle) and after it.
template <class F>
void RectTransform::ChangeShape(F&& change) {
  SyncTree();
  change();
  CanvasRegistry::MarkChanged(this);
  SyncTree();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Setting equal values does no sync either; a pending outside move waits for the next one.
  if (min == anchorMin_ && max == anchorMax_) return;
  ChangeShape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  ChangeShape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  ChangeShape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Takes in a pending outside move first; otherwise the sync below would see it and overwrite v.
  // The children need no sync, since their places depend on this rectangle's size and pivot, not
  // its position.
  Sync();
  if (v != anchoredPosition_) CanvasRegistry::MarkChanged(this);
  anchoredPosition_ = v;
  Sync();
}

// With anchored position 10, size delta 100 and pivot 0.5 the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Read before the resize, which changes what offsetMax() returns. From offsets -40 and 60, a new
  // minimum of 0 gives size 60 and position 30, so the maximum stays 60.
  Vector2 keepMax = offsetMax();
  Vector2 newSize = keepMax - v;
  SetSizeDelta(newSize);
  SetAnchoredPosition(v + Mul(newSize, pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 keepMin = offsetMin();
  Vector2 newSize = v - keepMin;
  SetSizeDelta(newSize);
  SetAnchoredPosition(keepMin + Mul(newSize, pivot_));
}

// Solves size() for the size delta: to be 180 wide under a 400 wide parent with anchors half
// apart, it becomes 180 - 200 = -20. The other axis keeps its value.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  RectTransform* p = parentRect();
  Vector2 parentSize = p == nullptr ? Vector2::zero() : p->size();
  Vector2 d = sizeDelta_;
  if (axis == Axis::Horizontal)
    d.x = s - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    d.y = s - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

// Goes clockwise from the bottom left; the caller's array must hold four elements.
void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  // The matrix is built from transforms, so the rectangles above must have written their positions
  // before it is read.
  SyncWithParents();
  GetLocalCorners(corners);
  Matrix4x4 m = transform()->localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

}  // namespace Platform
