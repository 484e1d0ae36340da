/*
 * Gives each Object a slot in a growing table for its lifetime and passes destruction requests to
 * the current Engine. The constructor acquires the slot and the destructor releases it, raising
 * the slot's generation so that older index and generation pairs no longer match.
 */
#include "platform/engine/Object.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Platform {

void ObjectRegistry::Grow() {
  const uint32_t capacity = capacity_ == 0 ? 1024 : capacity_ * 2;
  auto* slots = new Slot[capacity];
  // The free list has the same capacity as the slots, so Release can push without a bounds check.
  auto* freeSlots = new uint32_t[capacity];
  std::copy(slots_, slots_ + size_, slots);
  std::copy(freeSlots_, freeSlots_ + freeCount_, freeSlots);
  delete[] slots_;
  delete[] freeSlots_;
  slots_ = slots;
  freeSlots_ = freeSlots;
  capacity_ = capacity;
}

void ObjectRegistry::Acquire(Object* object, uint32_t& index, uint32_t& generation) {
  if (freeCount_ > 0) {
    // The most recently freed slot is reused first; size_ grows only when no slot is free.
    index = freeSlots_[--freeCount_];
  } else {
    if (size_ == capacity_) Grow();
    index = size_++;
  }
  slots_[index].object = object;
  generation = slots_[index].generation;
  ++live_;
}

void ObjectRegistry::Release(uint32_t index) {
  if (index >= size_ || slots_[index].object == nullptr) return;
  slots_[index].object = nullptr;
  // A slot released at generation 3 is next handed out with 4.
  ++slots_[index].generation;
  freeSlots_[freeCount_++] = index;
  --live_;
}

Object::Object(std::string name) : name_(std::move(name)) {
  ObjectRegistry::Acquire(this, slot_, generation_);
  instanceId_ = ObjectRegistry::nextInstanceId_++;
}

Object::~Object() { ObjectRegistry::Release(slot_); }

void Object::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr) return;
  Engine* engine = Engine::currentOrNull();
  if (engine == nullptr) return;
  engine->Destroy(object, delaySeconds);
}

}  // namespace Platform
