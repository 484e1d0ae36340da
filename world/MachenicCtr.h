#pragma once
// A placed turret. SetCanAction puts it at a point with a full magazine; then it holds a target inside its range ring
// (at least rangeMin, at most rangeMax from `center`, never its owner or anything of the owner's hierarchy), searches
// again when it has none or every timeChangeTarget seconds, waits after each search until MachineRotate has turned it
// to within 5 degrees, and fires one bullet every fireRate seconds. It is destroyed 2 s after its last shot. A target
// that is destroyed or leaves the ring is dropped at once. Main thread only.
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "world/ItemCtr.h"

namespace Ombrel::Item {

class MachenicCtr : public ItemCtr {
 public:
  float rangeMax = 10.0f;
  float rangeMin = 1.0f;
  Platform::Template bulletTemplate;
  Platform::Handle<Platform::Transform> center;
  Platform::Handle<Platform::Transform> head;
  Platform::Handle<Platform::Transform> firePoint;
  int32_t layerTarget = 0;
  float fireRate = 1.0f;
  float timeChangeTarget = 1.0f;
  float currentTimeChange = 0.0f;
  int numberBullet = 5;
  int currentBullet = 0;
  int damage = 10;
  float fireCountdown = 0.0f;
  bool canShoot = false;
  bool canAction = false;
  bool isShooting = false;
  Platform::Template vfxCrash;
  Platform::Event<int, int> eventShowNumberBullet;
  Platform::Handle<Platform::Transform> target;

  virtual void SetCanAction(bool newCanAction, Platform::Vector3 pos);
  virtual void ResetTimeFire() { fireCountdown = fireRate; }
  virtual void Shoot();
  void SetCanShoot(bool val) { canShoot = val; }
  bool CanShoot() const { return canShoot; }

  void Update() override;

 private:
  void CheckTarget();
  Platform::Transform* SearchTarget();
  Platform::Vector3 CenterPosition() const;
};

}  // namespace Ombrel::Item
