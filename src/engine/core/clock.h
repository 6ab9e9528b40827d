// The game's one clock. It only moves when the frame loop feeds it, so tests run on virtual time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace qv {

class Clock {
 public:
  using WallTime = std::chrono::system_clock::time_point;

  // Scaled seconds since the last frame; during a fixed step, the step.
  static float Delta() { return s_state.InStep ? s_state.Step : s_state.Delta; }
  static float RealDelta() { return s_state.RealDelta; }
  // Scaled seconds since the start; during a fixed step, the time of that step.
  static float Time() { return static_cast<float>(PreciseTime()); }
  static double PreciseTime() { return s_state.InStep ? s_state.StepTime : s_state.Time; }
  static float RealTime() { return static_cast<float>(s_state.RealTime); }
  static double PreciseRealTime() { return s_state.RealTime; }
  static std::int64_t FrameCount() { return s_state.Frames; }

  static float Scale() { return s_state.Scale; }
  static void SetScale(float scale);
  static float FixedStep() { return s_state.Step; }
  static void SetFixedStep(float seconds);
  static bool InFixedStep() { return s_state.InStep; }
  // Fixed steps taken since the start, the running one included. Game durations are counted in these, so a limit that
  // falls on a whole step ends on exactly that step however long the game has run.
  static std::int64_t StepCount() { return s_state.Steps; }
  // How many steps it takes for `seconds` to be reached, or to be passed. A limit within a thousandth of a step of a
  // whole step is on it: tables give seconds in decimals, which floats hold only nearly.
  static std::int64_t StepsToReach(float seconds);
  static std::int64_t StepsToPass(float seconds);
  // Whether the steps since that of StepCount have come to `seconds`, or gone past them.
  static bool HasReachedSince(std::int64_t step, float seconds) { return StepCount() - step >= StepsToReach(seconds); }
  static bool HasPassedSince(std::int64_t step, float seconds) { return StepCount() - step >= StepsToPass(seconds); }
  // How far this frame lies between the last fixed step and the next, in 0..1.
  static float StepShare();

  // The date and time: the system's, or after SetWallTime a calendar that runs with the frames.
  static WallTime Now();
  static void SetWallTime(WallTime now);

  // For the frame loop.
  static void Reset();
  static void BeginFrame(float realSeconds);
  // Enters the next fixed step that is due in this frame, if there is one.
  static bool NextFixedStep();

 private:
  struct State {
    float Scale = 1;
    float Step = 0.02f;
    float Delta = 0;
    float RealDelta = 0;
    double Time = 0;
    double RealTime = 0;
    double StepTime = 0;
    std::int64_t Steps = 0;
    std::int64_t Frames = 0;
    bool InStep = false;
    std::optional<WallTime> WallTimeAtStart;
  };
  static State s_state;
};

}  // namespace qv
