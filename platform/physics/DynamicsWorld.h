#pragma once
// Internal to platform/physics: Bullet's world, told that static colliders stay where they are. Bullet would
// recompute every static AABB from its shape each step; a static collider here only moves when the physics world
// moves it, and that path updates its AABB at once. So a static object gets the one full update Bullet gives a
// newcomer (which adds the contact margin) and is left alone after that: the broadphase moves a box it is not handed
// again into its set of resting boxes, which it tests against the moving ones only. Everything else is updated as
// Bullet does.
#include <btBulletDynamicsCommon.h>

namespace Platform::physics_detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (object->isStaticObject() && object->getUserIndex3() == kSettled) continue;
      if (!getForceUpdateAllAabbs() && !object->isActive()) continue;
      updateSingleAabb(object);
      if (object->isStaticObject()) object->setUserIndex3(kSettled);
    }
  }
  void removeCollisionObject(btCollisionObject* object) override {
    object->setUserIndex3(kFresh);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
  }

 private:
  static constexpr int kFresh = -1;  // Bullet's default
  static constexpr int kSettled = 1;
};

}  // namespace Platform::physics_detail
