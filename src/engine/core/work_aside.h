// Work that would hold up a frame, done on a thread of its own and taken back on the main thread once it is done. The
// pieces that are under way and not yet taken back are counted, so that a clock that runs ahead of real time, as the
// test harness's does, can tell that play still waits for another thread and give it the real time it needs.
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <utility>

namespace qv {

class WorkAsideCount {
 public:
  // Begun, and neither taken back nor dropped.
  static int Awaited() { return s_awaited.load(); }

 protected:
  static inline std::atomic<int> s_awaited = 0;
};

template <class Result>
class WorkAside : public WorkAsideCount {
 public:
  template <class Work>
  explicit WorkAside(Work work) : m_result(std::async(std::launch::async, std::move(work))) {
    ++s_awaited;
  }
  WorkAside(WorkAside&& other) noexcept : m_result(std::move(other.m_result)) {}
  WorkAside(const WorkAside&) = delete;
  WorkAside& operator=(const WorkAside&) = delete;
  WorkAside& operator=(WorkAside&&) = delete;
  // Waits for the thread, if it is still at work.
  ~WorkAside() {
    if (m_result.valid()) --s_awaited;
  }

  bool IsDone() const {
    return m_result.valid() && m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // Once, when it is done. Throws what the work threw.
  Result Take() {
    --s_awaited;
    return std::exchange(m_result, {}).get();
  }

 private:
  std::future<Result> m_result;
};

}  // namespace qv
