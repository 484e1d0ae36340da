#pragma once
// Internal to platform/physics: conversions between engine and Bullet values. Both use the same quaternion algebra,
// so values pass through component by component.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <cstdint>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Platform::physics_detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform PoseOf(const Transform* t) { return btTransform(ToBt(t->rotation()), ToBt(t->position())); }

// A pose as last seen on a transform; Differs tells whether the transform has changed since. An unchanged world
// stamp answers without reading the pose.
struct SeenPose {
  Vector3 position;
  Quaternion rotation;
  uint64_t stamp = 0;
  void Take(const Transform* t) {
    position = t->position();
    rotation = t->rotation();
    stamp = t->worldStamp();
  }
  bool Differs(const Transform* t) const {
    if (t->worldStamp() == stamp) return false;
    return !(t->position() == position) || !(t->rotation() == rotation);
  }
};

}  // namespace Platform::physics_detail
