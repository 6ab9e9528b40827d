/*
 * Replaces the global operator new to keep a tally per thread, and reports how far the tally rose
 * between construction and destruction. Under AddressSanitizer the replacement is left out, so the
 * column reads 0.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocationCount = 0;

}  // namespace

// The sanitizers bring their own, and check that every form matches its partner.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocationCount;
  // malloc may answer null for 0 bytes, which would pass for a failure here.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
#endif

namespace qv {

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_countAtStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(allocationCount - m_countAtStart);
  m_state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace qv
