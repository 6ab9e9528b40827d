// Routines are coroutines that a component runs across frames, so that time reads top to bottom.
//
//   Routine Door::OpenBriefly() {
//     co_await SlideTo(m_open);  // another routine
//     co_await Seconds(m_holdSeconds);
//   }
//   m_opening.Start(*this, OpenBriefly());
//
// A routine runs on after its caller has returned: give it its parameters by value, and keep it in a RoutineSlot when
// it is a method of something that may go before its owner.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace qv {

class Component;
class RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    RoutineTask* Task = nullptr;
    Frame Caller;
    std::exception_ptr Failure;
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

  // Awaiting a routine runs it as a part of the awaiting one.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineTask;

  explicit Routine(Frame frame) : m_frame(frame) {}

  Frame m_frame;
};

// A routine that was started. It may have ended since.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RoutineTask> task) : m_task(task) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  Ref<RoutineTask> m_task;
};

// Holds at most one running routine, and stops it when it is replaced or the slot goes away.
class RoutineSlot {
 public:
  RoutineSlot() = default;
  RoutineSlot(RoutineSlot&& other) noexcept : m_running(std::exchange(other.m_running, {})) {}
  ~RoutineSlot() { Stop(); }

  void Start(Component& owner, Routine routine);
  void Stop() { m_running.Stop(); }
  // Stops the running routine, and runs this one in its place when `start`.
  void StartOrStop(Component& owner, bool start, Routine routine) {
    if (start) return Start(owner, std::move(routine));
    Stop();
  }
  bool IsRunning() const { return m_running.IsRunning(); }
  RoutineHandle Handle() const { return m_running; }

 private:
  RoutineHandle m_running;
};

// The point of the frame at which a waiting routine can go on.
enum class RoutinePhase { Update, PhysicsStep, EndOfFrame };

// What a routine awaits; the functions below make one. Every wait yields at least once.
struct Wait : std::suspend_always {
  RoutinePhase Phase = RoutinePhase::Update;
  double UntilTime = 0;
  double UntilRealTime = 0;
  RoutineHandle UntilEnded;

  void await_suspend(Routine::Frame frame) const;
};

inline Wait NextFrame() { return {}; }
inline Wait NextPhysicsStep() { return {.Phase = RoutinePhase::PhysicsStep}; }
inline Wait EndOfFrame() { return {.Phase = RoutinePhase::EndOfFrame}; }
inline Wait EndOf(RoutineHandle routine) { return {.UntilEnded = routine}; }
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Waits out the fixed steps that `seconds` come to, and goes on in the physics step of the last of them: for what
// moves a body, which a wait that ends in a frame's update would leave a step too long.
Routine PhysicsSeconds(float seconds);

}  // namespace qv
