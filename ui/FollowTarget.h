#pragma once
// Follows a target: each frame (update_Type 0 only) it copies the target's position (and, with isFollowRotate, its
// rotation) or glides towards it by the physics step x speed, speed growing towards speedTarget.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Pellor::Helper {

enum class Update_Type { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

class FollowTarget : public Platform::Behaviour {
 public:
  Platform::Handle<Platform::Transform> target;
  bool instanceFollow = false;
  float speed = 2.0f;
  bool isFollowTarget = false;
  float speedTarget = 2.0f;
  bool isFollowRotate = false;
  Update_Type update_Type = Update_Type::Update;
  Platform::Vector3 savedRotation;

  virtual void InstanceFollow();
  virtual void Following();
  void SetFollowRotate(bool enable) { isFollowRotate = enable; }
  void SetFollowPosition(bool enable) { instanceFollow = enable; }
  void SetFollowPosTarget(Platform::Transform* followed) { target = followed; }

  void Update() override;
};

}  // namespace Pellor::Helper
