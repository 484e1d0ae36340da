#pragma once
// The latest records of something that happens all run long (plays, SDK calls, reported revenue), oldest first, for
// tests and for what a window shows. It keeps at most kKept: a day-long run makes hundreds of thousands, and a
// record nobody reads again must not cost memory for the rest of the run.
#include <cstddef>
#include <deque>
#include <utility>

namespace Platform {

template <class T>
class RecentRecords {
 public:
  static constexpr std::size_t kKept = 256;
  using const_iterator = typename std::deque<T>::const_iterator;

  void push_back(T record) {
    if (records_.size() >= kKept) records_.pop_front();
    records_.push_back(std::move(record));
  }
  void clear() { records_.clear(); }

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  const T& operator[](std::size_t i) const { return records_[i]; }
  const T& front() const { return records_.front(); }
  const T& back() const { return records_.back(); }
  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }

 private:
  std::deque<T> records_;
};

}  // namespace Platform
