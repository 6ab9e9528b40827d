// Game time kept as a count of the fixed steps it was ticked on. A limit that falls on a whole step is met on exactly
// that step, where a sum of step lengths in floats comes to it a step early or late.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/clock.h"

namespace qv {

// Counts up from 0.
class StepTimer {
 public:
  void Tick() { ++m_steps; }
  void Reset() { m_steps = 0; }
  std::int64_t Steps() const { return m_steps; }
  float Seconds() const { return static_cast<float>(m_steps) * Clock::FixedStep(); }
  bool HasReached(float seconds) const { return m_steps >= Clock::StepsToReach(seconds); }
  bool HasPassed(float seconds) const { return m_steps >= Clock::StepsToPass(seconds); }

 private:
  std::int64_t m_steps = 0;
};

// A time that a save keeps in seconds, held to whole steps as it runs: it moves a step at a time from the nearest
// whole step, so that no sum of step lengths in floats drifts short of a limit or past it.
// A time that no step count can hold (out of range, or not a number at all) is held to the nearest that can.
inline std::int64_t WholeStepsIn(float seconds) {
  constexpr double kMostSteps = 0x1p62;
  const double steps = static_cast<double>(seconds) / Clock::FixedStep();
  return std::isnan(steps) ? 0 : std::llround(std::clamp(steps, -kMostSteps, kMostSteps));
}
inline float SecondsOfSteps(std::int64_t steps) { return static_cast<float>(steps) * Clock::FixedStep(); }

// Counts down to 0 from the steps that a time takes to reach.
class StepCountdown {
 public:
  void Start(float seconds) { m_stepsLeft = Clock::StepsToReach(seconds); }
  void Stop() { m_stepsLeft = 0; }
  // One step off, if any is left. Whether it has run out, on this step or before.
  bool Tick() {
    if (m_stepsLeft > 0) --m_stepsLeft;
    return m_stepsLeft == 0;
  }
  bool IsRunning() const { return m_stepsLeft > 0; }
  float SecondsLeft() const { return static_cast<float>(m_stepsLeft) * Clock::FixedStep(); }

 private:
  std::int64_t m_stepsLeft = 0;
};

}  // namespace qv
