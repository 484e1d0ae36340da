#include "platform/engine/Object.h"

#include <vector>

#include "platform/engine/Engine.h"

namespace Platform {

namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
  uint32_t nextInstanceId = 1;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Object* ObjectRegistry::Resolve(uint32_t index, uint32_t generation) {
  Registry& r = registry();
  if (index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[index];
  return s.generation == generation ? s.object : nullptr;
}

void ObjectRegistry::Acquire(Object* object, uint32_t& index, uint32_t& generation) {
  Registry& r = registry();
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = object;
  generation = r.slots[index].generation;
  ++r.live;
}

void ObjectRegistry::Release(uint32_t index) {
  Registry& r = registry();
  if (index >= r.slots.size() || r.slots[index].object == nullptr) return;
  r.slots[index].object = nullptr;
  ++r.slots[index].generation;
  r.freeSlots.push_back(index);
  --r.live;
}

size_t ObjectRegistry::LiveCount() { return registry().live; }

Object::Object(std::string name) : name_(std::move(name)) {
  ObjectRegistry::Acquire(this, slot_, generation_);
  instanceId_ = registry().nextInstanceId++;
}

Object::~Object() { ObjectRegistry::Release(slot_); }

void Object::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr) return;
  Engine* engine = Engine::currentOrNull();
  if (engine == nullptr) return;
  engine->Destroy(object, delaySeconds);
}

}  // namespace Platform
