/*
 * Climbs the parent chain to find out whether a transform is affected by an offset, and if so
 * rebuilds its world matrix from local values. Both answers are cached by pointer and not
 * refreshed, so the offsets and the hierarchy must stay unchanged while an instance is in use.
 */
#include "platform/backend/sdl/PosedTransforms.h"

#include "platform/engine/Transform.h"

namespace Platform::Sdl {

bool PosedTransforms::Posed(const Transform* t) {
  if (!t) return false;
  auto it = posed_.find(t);
  if (it != posed_.end()) return it->second;
  bool posed = offsets_.count(t) != 0 || Posed(t->parent());
  posed_[t] = posed;
  return posed;
}

Matrix4x4 PosedTransforms::WorldOf(const Transform* t) {
  if (!t) return Matrix4x4::identity();
  // This also ends the climb early: the first ancestor outside a posed branch supplies its own
  // world matrix.
  if (!Posed(t)) return t->localToWorldMatrix();
  auto it = worlds_.find(t);
  if (it != worlds_.end()) return it->second;
  Quaternion local = t->localRotation();
  auto offset = offsets_.find(t);
  // Multiplied on the right, the offset turns the bone about its own axes, within its current
  // local rotation.
  if (offset != offsets_.end()) local = local * offset->second;
  Matrix4x4 world = WorldOf(t->parent()) * Matrix4x4::TRS(t->localPosition(), local, t->localScale());
  worlds_[t] = world;
  return world;
}

}  // namespace Platform::Sdl
