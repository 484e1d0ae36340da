/*
 * Maintains the parent/child tree and converts between local and world poses. World setters solve
 * for a local value through the parent and hand it to Store, which clears stale caches; the Fill
 * methods rebuild them on the next read by asking the parent first. Changes of the tree are
 * reported to the engine, when there is one, after the tree is updated.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Platform {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return t;
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse parenting to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  if (newParent != nullptr && newParent->IsChildOf(this)) {
    Log::Error("SetParent refused: '" + gameObject()->name() + "' cannot become a child of its own descendant");
    return;
  }
  // The world pose and active state must be read before parent_ changes, since they come from the
  // old chain.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject()->activeInHierarchy();
  Transform* oldParent = parent_;

  if (parent_ != nullptr) parent_->RemoveChild(this);
  parent_ = newParent;
  // The caches were filled through the old parent, so they are stale even if no local value
  // changes.
  MarkWorldStale();
  GameObject::NoteStructureChange();
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
    gameObject()->SetSceneRecursive(parent_->gameObject()->sceneHandle());
  }

  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    // A world scale of 6 under a parent scale of 2 stores 3; a parent axis of 0 stores the world
    // value undivided.
    Store(localScale_, Vector3{safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }
  // Notices go out last, so listeners see the finished tree and pose.
  if (oldParent != nullptr) NoticeHierarchy(oldParent->gameObject());
  NoticeHierarchy(gameObject());
  if (Engine* e = Engine::currentOrNull()) e->OnActiveChanged(gameObject(), wasActive);
}

void Transform::NoticeHierarchy(GameObject* object) {
  if (Engine* e = Engine::currentOrNull()) e->RaiseHierarchyChanged(object);
}

void Transform::NoticeMove() {
  if (Engine* e = Engine::currentOrNull()) e->RaiseNoticedMove(this);
}

void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& sib = parent_->children_;
  const auto was = std::find(sib.begin(), sib.end(), this) - sib.begin();
  sib.erase(sib.begin() + was);
  // The index counts positions with this child already taken out. Moving A in [A, B, C] to 2
  // leaves [B, C] and gives [B, C, A]; SetAsLastSibling passes 3, which is clamped to 2.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  if (index != was) NoticeHierarchy(gameObject());
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name() != head) continue;
    if (slash == std::string::npos) return c;
    // If the rest of the path is not found here, the loop tries the next sibling of the same name.
    if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Transform::MarkTreeStale() {
  world_.fresh = 0;
  for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::FillMatrix() const {
  // One counter serves all transforms and is raised before use, so no stamp is 0 and an
  // inverseStamp of 0 means no inverse yet.
  static uint64_t lastStamp = 0;
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  world_.matrix = parent_ == nullptr ? local : parent_->World().matrix * local;
  world_.stamp = ++lastStamp;
  world_.fresh |= kFreshMatrix;
}

void Transform::FillRotation() const {
  // Normalizing at each level keeps rounding errors from growing down a deep chain.
  world_.rotation = parent_ == nullptr ? localRotation_ : (parent_->rotation() * localRotation_).normalized();
  world_.fresh |= kFreshRotation;
}

// Needs a parent: position() returns the local value for a root before reaching this. It uses the
// parent's matrix, so this transform's own matrix is not filled.
void Transform::FillPosition() const {
  world_.position = parent_->World().matrix.MultiplyPoint3x4(localPosition_);
  world_.fresh |= kFreshPosition;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // World() comes first because it may refill the matrix and move the stamp compared below.
  const WorldCache& w = World();
  if (w.inverseStamp != w.stamp) {
    world_.inverse = w.matrix.inverse();
    world_.inverseStamp = w.stamp;
  }
  return world_.inverse;
}

void Transform::SetPosition(Vector3 p) { Store(localPosition_, parent_ != nullptr ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quaternion q) {
  // Solves parent * local = q for local, hence the inverse on the left.
  Store(localRotation_,
        parent_ != nullptr ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized());
}

// Multiplies local scales axis by axis and ignores rotation, so shear from a rotated child under
// an uneven scale does not show.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  // TransformDirection only rotates, so parent scale does not change the length of the world step.
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDeg, bool worldSpace) {
  Quaternion r = Quaternion::Euler(eulerDeg);
  // Multiplying on the left turns about the world axes, on the right about the transform's own.
  if (worldSpace)
    SetRotation(r * rotation());
  else
    Store(localRotation_, (localRotation_ * r).normalized());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  Vector3 d = worldTarget - position();
  // A target practically at this position gives no direction, so the rotation stays.
  if (d.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, up));
}

}  // namespace Platform
