// Firing an event and running a hook pass, neither of which may allocate.
#include "framework/base/hooks.h"
#include "framework/event/event_pool.h"
#include "support/allocation_counter.h"

namespace qv {
namespace {

// Tally is the receiver in both benchmarks. Its handlers only add to Sum, so little besides the
// dispatch through the event pool or the hook lists is timed. Subscribing and adding hooks come
// before the allocation counter, which covers the timed loop.
struct HitEventArgs : Event<HitEventArgs> {
  int Damage = 0;
};

struct Tally : Tracked {
  void OnHit(const HitEventArgs& event) { Sum += event.Damage; }
  void OnStep(float, float) { ++Sum; }

  std::int64_t Sum = 0;
};

void FireToEightHandlers(benchmark::State& state) {
  EventPool pool;
  std::array<Tally, 8> tallies;
  for (Tally& tally : tallies) Subscribe(&tally, &Tally::OnHit);
  const AllocationCounter allocations(state);
  for (auto _ : state) Fire(HitEventArgs{.Damage = 1}, &pool);
}
BENCHMARK(FireToEightHandlers);

void RunEightOrderedAndHundredListedHooks(benchmark::State& state) {
  std::array<Tally, 100> tallies;
  OrderedHooks<float, float> ordered("Ordered");
  HookList listed("Listed");
  for (int priority = 0; priority < 8; ++priority) ordered.Add(priority, {&tallies[priority], &Tally::OnStep});
  // The first eight tallies are in both lists, so they hold two hooks each, 108 in all.
  for (Tally& tally : tallies) listed.Add({&tally, &Tally::OnStep});
  std::vector<int> eventIDs;
  int index = 0;
  // One pass before the counter exists, so that what a first run allocates is not charged to the
  // loop.
  ordered.Run(eventIDs, index, 0, 0);
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    ordered.Run(eventIDs, index, 0.02f, 0.02f);
    listed.Run(index, 0.02f, 0.02f);
  }
}
BENCHMARK(RunEightOrderedAndHundredListedHooks);

}  // namespace
}  // namespace qv
