#pragma once
// Measures the most heap a piece of code holds at once, through the sanitizer's allocation hooks, so a harness can
// hold a reader to the memory budget it states instead of only to libFuzzer's process-wide limit. Main thread only;
// one measurement at a time. Frees of blocks allocated before Start lower the count, so the figure never overstates.
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Fuzz {

class AllocationMeter {
 public:
  AllocationMeter() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    (void)installed;
    live() = 0;
    peak() = 0;
    active() = true;
  }
  ~AllocationMeter() { active() = false; }
  AllocationMeter(const AllocationMeter&) = delete;
  AllocationMeter& operator=(const AllocationMeter&) = delete;

  // The most bytes held at once since construction.
  std::size_t Peak() const { return static_cast<std::size_t>(peak()); }

 private:
  static int64_t& live() {
    static int64_t bytes = 0;
    return bytes;
  }
  static int64_t& peak() {
    static int64_t bytes = 0;
    return bytes;
  }
  static bool& active() {
    static bool on = false;
    return on;
  }
  static void OnMalloc(const volatile void*, std::size_t size) {
    if (!active()) return;
    live() += static_cast<int64_t>(size);
    peak() = std::max(peak(), live());
  }
  static void OnFree(const volatile void* block) {
    if (!active() || block == nullptr) return;
    live() -= static_cast<int64_t>(__sanitizer_get_allocated_size(block));
  }
};

}  // namespace Fuzz
