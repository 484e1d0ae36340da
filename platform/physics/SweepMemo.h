#pragma once
// Internal to platform/physics: the last sphere cast's answer, with what the broadphase held around it. The orbit
// camera casts the same sphere frame after frame while its character stands still. A cast's answer depends only on
// the objects whose broadphase boxes reach the cast's bounds: their shapes, poses and boxes, the tags and colliders
// built for them and the layers they are seen on. So a cast asked again with bit-identical inputs, with nothing built,
// dropped or moved to another layer since and every one of those objects as it was (found in the same order, same
// shape, pose, box and flags), gives the answer again without a new sweep.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "platform/physics/RaycastHit.h"

namespace Platform::physics_detail {

class SweepMemo {
 public:
  struct Query {
    btVector3 from, to;
    btScalar radius = 0;
    int32_t layerMask = 0;
    int triggers = 0;
    int asLayer = 0;
    uint64_t versions[3] = {};  // the world's builds, the objects' layers and parents, the layer matrix
  };

  // Takes what the broadphase holds around the query; true when the stored answer stands for it.
  bool Find(const Query& q, btDbvtBroadphase& broadphase, bool& found, RaycastHit& hit);
  // Keeps the answer to the query last passed to Find.
  void Store(bool found, const RaycastHit& hit);

  // One object around a query, as the broadphase holds it.
  struct Seen {
    const btCollisionObject* object;
    const btCollisionShape* shape;
    int flags;
    btScalar pose[12];  // basis rows and origin
    btScalar box[6];    // the broadphase leaf's bounds
  };

 private:

  Query query_;
  std::vector<Seen> around_;
  std::vector<Seen> now_;
  bool valid_ = false;
  bool found_ = false;
  RaycastHit hit_;
};

}  // namespace Platform::physics_detail
