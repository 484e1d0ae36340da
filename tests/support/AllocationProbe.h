#pragma once
// Records the largest single heap request and the sum of all requests made while a probe is alive, by replacing the
// global operator new of the test program. Lets a test prove that a hostile declared length never reaches the
// allocator, and that what a reader builds stays in proportion to its input.
#include <cstddef>

namespace TestSupport {

class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::size_t Largest() const;
  std::size_t Total() const;
};

}  // namespace TestSupport
