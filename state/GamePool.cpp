/*
 * Recycles scene objects through one queue per template name. Release deactivates an object,
 * parents it to the pool and queues it; Get takes the oldest usable one or instantiates a new one.
 * The queues and the set of waiting ids must change together, because that set is what detects a
 * second release.
 */
#include "state/GamePool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "state/IPooled.h"

namespace Ombrel {

using Platform::GameObject;
using Platform::Handle;

Handle<GamePool> GamePool::instance;

void GamePool::Awake() {
  if (instance && instance.get() != this) {
    Platform::Object::Destroy(gameObject());
    return;
  }
  instance = this;
}

GamePool* GamePool::Instance() { return instance.get(); }
// Replaces the current pool without destroying the old one, unlike Awake.
void GamePool::SetInstance(GamePool* pool) { instance = pool; }

GameObject* GamePool::TakeQueued(std::deque<Handle<GameObject>>& queue) {
  while (!queue.empty()) {
    Handle<GameObject> next = queue.front();
    queue.pop_front();
    // The handle may outlive its object, so it is checked before anything is read through it.
    if (!next.IsUsable()) continue;
    // Without this the object's next release would be taken for a second one and ignored.
    queued_.erase(next->GetInstanceID());
    return next.get();
  }
  return nullptr;
}

bool GamePool::IsQueued(const GameObject* object) const { return queued_.contains(object->GetInstanceID()); }

GameObject* GamePool::Get(const Platform::Template& templatePool, Platform::Vector3 position,
                          Platform::Quaternion rotation, Platform::Transform* parent) {
  GamePool* pool = Instance();
  if (pool == nullptr) return Platform::Instantiate(templatePool, position, rotation, parent);

  // Creates an empty queue on first use. The key is the name alone, so templates with the same
  // name share their objects.
  auto& queue = pool->pools[templatePool.name];
  GameObject* object = pool->TakeQueued(queue);
  if (object == nullptr) {
    object = Platform::Instantiate(templatePool, position, rotation, parent);
    if (object == nullptr) return nullptr;
    // Told once, at creation; a reused object isn't told again.
    if (IPooled* pooled = object->GetComponent<IPooled>()) pooled->SetTemplatePool(templatePool);
  } else {
    object->SetActive(true);  // wakes where it was stored, before it moves
  }
  // Without a parent a reused object stays under the pool's transform, where Release put it. The
  // pose is set after parenting, so the requested position and rotation have the last word.
  if (parent != nullptr) object->transform()->SetParent(parent, true);
  object->transform()->SetPositionAndRotation(position, rotation);
  return object;
}

void GamePool::Release(const Platform::Template& templatePool, GameObject* object) {
  if (object == nullptr) return;
  GamePool* pool = Instance();
  if (pool == nullptr) {
    Platform::Object::Destroy(object);
    return;
  }
  // Must come before the object is touched, so a repeated release changes nothing.
  if (pool->IsQueued(object)) {
    Platform::Log::Warning("[GamePool] '" + object->name() + "' is already in the pool; second release ignored");
    return;
  }
  object->SetActive(false);
  object->transform()->SetParent(pool->transform(), true);
  auto& queue = pool->pools[templatePool.name];
  // Handles to destroyed objects are cleared out first, so they don't count towards the limit
  // below.
  std::erase_if(queue, [](const Handle<GameObject>& queued) { return !queued.IsUsable(); });
  // The limit holds per template name, not for the whole pool. At 100, two templates can keep 200
  // objects, and the 101st of one template is destroyed.
  if (static_cast<int32_t>(queue.size()) >= pool->maxSize) {
    Platform::Object::Destroy(object);
    return;
  }
  queue.push_back(object);
  pool->queued_.insert(object->GetInstanceID());
}

}  // namespace Ombrel
