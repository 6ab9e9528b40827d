// The answer of an outside service, which may take any number of frames. Copies share the answer, so a caller that has
// gone away is simply never told.
//
//   const Pending<bool> exists = storage.Exists(key);
//   co_await exists.Arrival();
//   if (exists.Get()) ...
#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "engine/scene/routine.h"

namespace qv {

template <class T>
class Pending {
 public:
  Pending() = default;
  static Pending Of(T value) {
    Pending answer;
    answer.Resolve(std::move(value));
    return answer;
  }

  void Resolve(T value) const { m_state->Value.emplace(std::move(value)); }
  void Reject(const auto& error) const { m_state->Failure = std::make_exception_ptr(error); }

  bool IsDone() const { return m_state->Value || m_state->Failure; }
  // Ends without waiting when the answer is there already.
  Routine Arrival() const {
    while (!IsDone()) co_await NextFrame();
  }
  // Throws what the service failed with.
  const T& Get() const {
    if (m_state->Failure) std::rethrow_exception(m_state->Failure);
    return m_state->Value.value();
  }

 private:
  struct State {
    std::optional<T> Value;
    std::exception_ptr Failure;
  };

  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace qv
