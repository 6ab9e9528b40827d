#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"

namespace qv {
namespace {

// After a longer stall the game falls behind rather than run a burst of steps.
constexpr float kLongestFrame = 0.25f;
constexpr float kHighestScale = 100;
constexpr float kShortestStep = 0.001f;
// Keeps rounding from dropping a step when a frame is exactly one step long.
constexpr double kStepSlack = 1e-6;
constexpr double kWholeStepSlack = 1e-3;

// The limit in steps, snapped onto a whole one near it.
double InSteps(float seconds, float step) {
  const double steps = static_cast<double>(seconds) / step;
  const double whole = std::round(steps);
  return std::abs(steps - whole) < kWholeStepSlack ? whole : steps;
}

// An endless limit is never reached.
std::int64_t WholeSteps(double steps) {
  constexpr auto kMost = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
  return steps > 0 ? static_cast<std::int64_t>(std::min(steps, kMost)) : 0;
}

auto AsWallDuration(double seconds) {
  return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

Clock::State Clock::s_state;

void Clock::SetScale(float scale) { s_state.Scale = scale > 0 ? std::min(scale, kHighestScale) : 0; }

void Clock::SetFixedStep(float seconds) { s_state.Step = seconds > kShortestStep ? seconds : kShortestStep; }

std::int64_t Clock::StepsToReach(float seconds) { return WholeSteps(std::ceil(InSteps(seconds, s_state.Step))); }

std::int64_t Clock::StepsToPass(float seconds) { return WholeSteps(std::floor(InSteps(seconds, s_state.Step)) + 1); }

float Clock::StepShare() { return Progress(static_cast<float>(s_state.Time - s_state.StepTime), s_state.Step); }

Clock::WallTime Clock::Now() {
  if (!s_state.WallTimeAtStart) return std::chrono::system_clock::now();
  return *s_state.WallTimeAtStart + AsWallDuration(s_state.RealTime);
}

void Clock::SetWallTime(WallTime now) { s_state.WallTimeAtStart = now - AsWallDuration(s_state.RealTime); }

void Clock::Reset() { s_state = {}; }

void Clock::BeginFrame(float realSeconds) {
  s_state.RealDelta = realSeconds;
  s_state.Delta = std::min(realSeconds, kLongestFrame) * s_state.Scale;
  s_state.RealTime += s_state.RealDelta;
  s_state.Time += s_state.Delta;
  ++s_state.Frames;
}

bool Clock::NextFixedStep() {
  s_state.InStep = s_state.StepTime + s_state.Step <= s_state.Time + kStepSlack;
  if (!s_state.InStep) return false;
  s_state.StepTime += s_state.Step;
  ++s_state.Steps;
  return true;
}

}  // namespace qv
