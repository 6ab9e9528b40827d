// Adds an "allocations" column to a benchmark: the calls of operator new per iteration.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>

namespace qv {

// Make one just before the timed loop. It counts the calling thread's allocations until it goes out of scope.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& m_state;
  std::uint64_t m_countAtStart;
};

}  // namespace qv
