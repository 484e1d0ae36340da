#pragma once
// Keeps retired scene objects inactive, per template, and hands them out again. One per scene: a second pool
// destroys its own object at creation. Without a pool, Get always instantiates and Release always destroys.
// Queued objects are children of the pool's object and go with it; nothing is created in advance. A release of an
// object that is already waiting in the pool is ignored (and logged), so one body is never handed out twice; a
// queued object destroyed by someone else is skipped when its turn comes. Main thread only.
#include <deque>
#include <map>
#include <string>
#include <unordered_set>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector3.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Ombrel {

class GamePool : public Platform::Behaviour {
 public:
  int32_t maxSize = 100;
  std::map<std::string, std::deque<Platform::Handle<Platform::GameObject>>> pools;  // by template name, oldest first

  void Awake() override;

  static GamePool* Instance();
  static void SetInstance(GamePool* pool);
  static Platform::GameObject* Get(const Platform::Template& templatePool, Platform::Vector3 position,
                                   Platform::Quaternion rotation, Platform::Transform* parent = nullptr);
  static void Release(const Platform::Template& templatePool, Platform::GameObject* object);

 private:
  Platform::GameObject* TakeQueued(std::deque<Platform::Handle<Platform::GameObject>>& queue);
  bool IsQueued(const Platform::GameObject* object) const;

  static Platform::Handle<GamePool> instance;
  std::unordered_set<uint32_t> queued_;  // instance ids of the objects waiting in any queue
};

}  // namespace Ombrel
