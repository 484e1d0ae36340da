#pragma once
// Records the largest single heap request made while a probe is alive, by replacing the global operator new of the
// test program. Lets a test prove that a hostile declared length never reaches the allocator.
#include <cstddef>

namespace SerialTest {

class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::size_t Largest() const;
};

}  // namespace SerialTest
