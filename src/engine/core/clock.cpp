#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/math.h"

namespace qv {
namespace {

// After a longer stall the game falls behind rather than run a burst of steps.
constexpr float kLongestFrame = 0.25f;
constexpr float kHighestScale = 100;
constexpr float kShortestStep = 0.001f;
// Keeps rounding from dropping a step when a frame is exactly one step long.
constexpr double kStepSlack = 1e-6;

auto AsWallDuration(double seconds) {
  return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

Clock::State Clock::s_state;

void Clock::SetScale(float scale) { s_state.Scale = scale > 0 ? std::min(scale, kHighestScale) : 0; }

void Clock::SetFixedStep(float seconds) { s_state.Step = seconds > kShortestStep ? seconds : kShortestStep; }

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
  if (s_state.InStep) s_state.StepTime += s_state.Step;
  return s_state.InStep;
}

}  // namespace qv
