#pragma once
// Base of every scene object and component. Each object owns a slot in a generational registry, so a Handle taken
// from it answers "gone" once the object has been freed, even when the slot is reused. Destroy is deferred: the
// object stays alive (and its handles valid) until the end of the frame, when OnDestroy runs and it is freed.
#include <cstdint>
#include <string>

namespace Platform {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint32_t GetInstanceID() const { return instanceId_; }
  // True from the Destroy call (on it, or on an object it belongs to) until it is freed at the end of the frame.
  virtual bool IsDestroying() const { return destroying_; }

  uint32_t handleIndex() const { return slot_; }
  uint32_t handleGeneration() const { return generation_; }

  // Deferred destruction of a game object (with its children) or a component; delay is in game time.
  static void Destroy(Object* object, float delaySeconds = 0.0f);

 protected:
  explicit Object(std::string name);

 protected:
  bool destroyFlag() const { return destroying_; }

 private:
  friend class Engine;
  std::string name_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  uint32_t instanceId_ = 0;
  bool destroying_ = false;
};

// The registry behind handles; used by Handle and Object only. Main thread only. Resolving is on every hot path (each
// handle dereference), so it is a plain table read inline; the table is never freed, so objects that outlive static
// destruction still release their slots safely.
class ObjectRegistry {
 public:
  static Object* Resolve(uint32_t index, uint32_t generation) {
    if (index >= size_) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.object : nullptr;
  }
  static void Acquire(Object* object, uint32_t& index, uint32_t& generation);
  static void Release(uint32_t index);
  static size_t LiveCount() { return live_; }

 private:
  friend class Object;
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static void Grow();

  static inline Slot* slots_ = nullptr;
  static inline uint32_t size_ = 0;
  static inline uint32_t capacity_ = 0;
  static inline uint32_t* freeSlots_ = nullptr;
  static inline uint32_t freeCount_ = 0;
  static inline size_t live_ = 0;
  static inline uint32_t nextInstanceId_ = 1;
};

}  // namespace Platform
