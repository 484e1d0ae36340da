#pragma once
// Internal to platform/physics: Bullet's world, told that static colliders stay where they are. Bullet would
// recompute every static AABB from its shape each step; a static collider here only moves when the physics world
// moves it, and that path updates its AABB at once. So a static object gets the one full update Bullet gives a
// newcomer (which adds the contact margin); after that its stored box is handed to the broadphase again as it is,
// which keeps the broadphase's own bookkeeping (and so the order it reports pairs in) exactly as before. Everything
// else is updated as Bullet does.
#include <btBulletDynamicsCommon.h>

namespace Platform::physics_detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (object->isStaticObject() && object->getUserIndex3() == kSettled) {
        RestateBox(object);
        continue;
      }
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
  void RestateBox(btCollisionObject* object) {
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    if (proxy == nullptr) return;
    const btVector3 lo = proxy->m_aabbMin;
    const btVector3 hi = proxy->m_aabbMax;
    getBroadphase()->setAabb(proxy, lo, hi, m_dispatcher1);
  }
  static constexpr int kFresh = -1;  // Bullet's default
  static constexpr int kSettled = 1;
};

}  // namespace Platform::physics_detail
