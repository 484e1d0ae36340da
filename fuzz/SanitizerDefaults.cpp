// AddressSanitizer's defaults for every harness. ASan keeps the call stack of each allocation in a store that never
// shrinks; the recursive readers reach the allocator through ever new nestings, so with the full 30 frames that
// store grows as long as the fuzzer invents inputs (a gigabyte in a quarter of an hour). Eight frames still name
// the allocating function and its callers, and leave a bounded number of distinct stacks. ASAN_OPTIONS overrides
// this, e.g. malloc_context_size=30 when replaying a finding.
extern "C" const char* __asan_default_options() { return "malloc_context_size=8"; }
