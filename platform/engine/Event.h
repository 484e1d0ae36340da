#pragma once
// A multicast event with add/remove by token. Handlers added or removed while the event is raised take effect from
// the next raise; a handler removed during a raise is not called afterwards in that raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

using EventToken = uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Add(Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{++nextId_, std::move(handler), true});
    entries_.push_back(entry);
    return entry->id;
  }
  void Remove(EventToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id != token) continue;
      (*it)->alive = false;
      entries_.erase(it);
      return;
    }
  }
  void Clear() {
    for (auto& e : entries_) e->alive = false;
    entries_.clear();
  }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  void Invoke(Args... args) const {
    auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (e->alive && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    EventToken id;
    Handler fn;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  EventToken nextId_ = 0;
};

}  // namespace Platform
