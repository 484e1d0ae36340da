/*
 * Replaces the program's global operator new and delete with malloc and free, and counts requests
 * while a probe is alive. The counters are global, so they cover all threads, and a second probe
 * would reset the first one's figures.
 */
#include "tests/support/AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gActive{false};
std::atomic<std::size_t> gLargest{0};
std::atomic<std::size_t> gTotal{0};

void* Allocate(std::size_t size) {
  if (gActive.load(std::memory_order_relaxed)) {
    gTotal.fetch_add(size, std::memory_order_relaxed);
    if (size > gLargest.load(std::memory_order_relaxed)) gLargest.store(size, std::memory_order_relaxed);
  }
  // malloc(0) may return null, which would look like a lack of memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace TestSupport {

AllocationProbe::AllocationProbe() {
  gLargest = 0;
  gTotal = 0;
  // Switched on last, once both counters are back at zero.
  gActive = true;
}

AllocationProbe::~AllocationProbe() { gActive = false; }

std::size_t AllocationProbe::Largest() const { return gLargest; }
std::size_t AllocationProbe::Total() const { return gTotal; }

}  // namespace TestSupport
