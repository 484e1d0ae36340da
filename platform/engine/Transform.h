#pragma once
// Position, rotation and scale relative to a parent, and the parent/child tree. World values are derived from the
// parent chain on demand; setting a world value stores the matching local one. Children keep their sibling order;
// SetParent appends at the end. The world matrix, rotation and position are cached, each with its own fresh bit (the
// matrix also with a stamp that moves whenever it is filled again), so reading one never computes the others. A cache
// is filled only from caches above it, so a transform with nothing fresh has nothing fresh below it: a change of a
// local value or of the parent clears this transform's bits and those below it, stopping where nothing is fresh, and
// a read of a fresh value is one test. Main thread only.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SameBits.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class Transform : public Component {
 public:
  Transform* parent() const { return parent_; }
  Transform* root();
  // keepWorld: the world position, rotation and scale stay as they are (as far as the new parent allows).
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* Find(const std::string& childName) const;  // direct child by name; "a/b" walks down
  bool IsChildOf(const Transform* ancestor) const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { Store(localPosition_, p); }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { Store(localRotation_, q.normalized()); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { Store(localScale_, s); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { Store(localRotation_, Quaternion::Euler(e)); }

  Vector3 position() const {
    if (parent_ == nullptr) return localPosition_;
    if ((world_.fresh & kFreshPosition) == 0) FillPosition();
    return world_.position;
  }
  void SetPosition(Vector3 p);
  Quaternion rotation() const {
    if ((world_.fresh & kFreshRotation) == 0) FillRotation();
    return world_.rotation;
  }
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPosition(p); SetRotation(q); }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Matrix4x4 localToWorldMatrix() const { return World().matrix; }
  // Differs from the last value read whenever the world pose may have changed since (never 0).
  uint64_t worldStamp() const { return World().stamp; }
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDeg, bool worldSpace = false);
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

  // From now on every change of the local position is told to the engine's hierarchy listeners. Off by default:
  // physics and walkers write thousands of poses a step, and only a few Transforms have anyone following them.
  void SetMoveNotices() { moveNotices_ = true; }
  bool moveNotices() const { return moveNotices_; }

 private:
  friend class GameObject;
  friend class Engine;
  void RemoveChild(Transform* child);
  static constexpr uint8_t kFreshMatrix = 1, kFreshRotation = 2, kFreshPosition = 4;
  struct WorldCache {
    Matrix4x4 matrix;
    Quaternion rotation;
    Vector3 position;
    Matrix4x4 inverse;          // of matrix, filled on first use for this stamp
    uint64_t inverseStamp = 0;  // the stamp inverse was computed for
    uint64_t stamp = 0;
    uint8_t fresh = 0;  // kFresh bits of the values that hold for the current local values and parents
  };
  const WorldCache& World() const {
    if ((world_.fresh & kFreshMatrix) == 0) FillMatrix();
    return world_;
  }
  void FillMatrix() const;
  void FillRotation() const;
  void FillPosition() const;
  // These caches and all below them must be filled again before their next read.
  void MarkWorldStale() {
    if (world_.fresh != 0) MarkTreeStale();
  }
  void MarkTreeStale();
  // Writes a local value; a bit-identical value leaves the caches alone.
  template <class V>
  void Store(V& field, const V& value) {
    if (SameBits(field, value)) return;
    field = value;
    MarkWorldStale();
    if constexpr (std::is_same_v<V, Vector3>)
      if (moveNotices_ && &field == &localPosition_) NoticeMove();
  }
  void NoticeMove();
  static void NoticeHierarchy(GameObject* object);

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable WorldCache world_;
  bool moveNotices_ = false;
};

}  // namespace Platform
