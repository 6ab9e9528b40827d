/*
 * Steps coroutines across frames on behalf of a component. A task owns the outermost routine and
 * tracks the innermost frame that is waiting. A wait reaches the task through the frame's promise
 * and leaves its conditions there; IsDue tests them and Resume continues that frame. An awaited
 * routine takes over its caller's task, starts at once and returns control to the caller when it
 * ends.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/routine_task.h"
#include "engine/scene/world.h"

namespace qv {
namespace {

// Keeps rounding from costing a frame when a wait is a whole number of frames.
constexpr double kTimeSlack = 1e-6;

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
  const promise_type& promise = finished.promise();
  // A routine stopped during its last step does not go on in its caller. The no-op handle ends the
  // chain, and control returns to RoutineTask::Resume.
  if (promise.Caller && promise.Task->IsRunning()) return promise.Caller;
  return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) {
  m_frame.promise().Task = caller.promise().Task;
  m_frame.promise().Caller = caller;
  return m_frame;
}

void Routine::await_resume() const {
  if (m_frame.promise().Failure) std::rethrow_exception(m_frame.promise().Failure);
}

bool RoutineHandle::IsRunning() const { return m_task && m_task->IsRunning(); }

void RoutineHandle::Stop() {
  if (m_task) m_task->MarkDead();
}

void RoutineSlot::Start(Component& owner, Routine routine) {
  Stop();
  RoutineTask* task = RoutineTask::Schedule(owner, std::move(routine));
  // Filed before the first step, which may stop or replace it.
  m_running = RoutineHandle(task);
  if (task) task->Resume();
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().Task->Suspend(frame, *this); }

Wait Seconds(float seconds) { return {.UntilTime = Clock::PreciseTime() + seconds - kTimeSlack}; }
Wait RealSeconds(float seconds) { return {.UntilRealTime = Clock::PreciseRealTime() + seconds - kTimeSlack}; }

Routine PhysicsSeconds(float seconds) {
  // A count of zero or less ends the routine without waiting.
  for (std::int64_t steps = Clock::StepsToReach(seconds); steps > 0; --steps) co_await NextPhysicsStep();
}

RoutineTask* RoutineTask::Schedule(Component& owner, Routine routine) {
  // The slot then holds an empty handle, and the routine is destroyed without having run.
  if (!owner.IsAlive() || !owner.Object().IsActiveInHierarchy()) return nullptr;
  return World::Get().m_routines.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine))).get();
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : m_owner(&owner),
      m_ownerEpoch(owner.m_routineEpoch),
      m_routine(std::move(routine)),
      m_innermost(m_routine.m_frame) {
  m_innermost.promise().Task = this;
}

// The epoch is noted at the start, so a change of the owner's number ends its earlier routines
// together while later ones run.
bool RoutineTask::IsRunning() const { return IsAlive() && m_owner && m_owner->m_routineEpoch == m_ownerEpoch; }

bool RoutineTask::IsDue(RoutinePhase phase) const {
  if (phase != m_wait.Phase || !IsRunning()) return false;
  if (phase != RoutinePhase::Update) return true;
  const bool early = Clock::PreciseTime() < m_wait.UntilTime || Clock::PreciseRealTime() < m_wait.UntilRealTime;
  // A wait begun in frame 10 is due from frame 11 at the earliest. Conditions that were not set
  // hold their defaults and do not delay it.
  return Clock::FrameCount() > m_waitFrame && !early && !m_wait.UntilEnded.IsRunning();
}

void RoutineTask::Resume() {
  m_innermost.resume();
  // Asks the outermost frame, as the innermost may have changed during the step. A failure in a
  // nested routine is rethrown in its caller, and one that nobody catches surfaces from
  // await_resume below.
  if (!m_routine.m_frame.done()) return;
  MarkDead();
  Guarded("A routine failed", [this] { m_routine.await_resume(); });
}

void RoutineTask::Suspend(Routine::Frame frame, const Wait& wait) {
  m_innermost = frame;
  m_wait = wait;
  m_waitFrame = Clock::FrameCount();
}

}  // namespace qv
